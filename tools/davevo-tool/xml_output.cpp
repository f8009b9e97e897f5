#include "tools/davevo-tool/xml_output.h"

#include "calc/zestaw_obliczeniowy.h"
#include "data/baza_danych.h"
#include "edeclaration/edeklaracja_zestawu.h"
#include "resources/dictionary_resources.h"

#include <QFile>
#include <QTemporaryDir>

namespace davevo::tool {

QString WyjmijOpcjeXml(QStringList& arguments)
{
    QString plik;
    for (int i = 0; i < arguments.size();) {
        if (arguments[i] != QLatin1String("--xml")) {
            ++i;
            continue;
        }
        if (i + 1 >= arguments.size())
            throw ZestawError(QStringLiteral("--xml needs a value"));
        plik = arguments[i + 1];
        arguments.remove(i, 2);
    }
    return plik;
}

void ZapiszXmlZestawu(ZestawObliczeniowy& zestaw, const QString& plik)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw ZestawError(QStringLiteral("cannot create a temporary folder for the database"));
    resources::initDictionaryResources();
    TdmBazaDanych baza(folder.filePath(QStringLiteral("Dane.db")));
    baza.fabrykaPostepu = nullptr;
    baza.DataModuleCreate();
    TdmBazaDanych* poprzedni = dmBazaDanych;
    dmBazaDanych = &baza;
    QString tresc;
    try {
        tresc = EDeklaracjaZestawu(zestaw);
    } catch (...) {
        dmBazaDanych = poprzedni;
        throw;
    }
    dmBazaDanych = poprzedni;
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tresc.toUtf8()) < 0 || !f.flush())
        throw ZestawError(QStringLiteral("cannot write \"%1\"").arg(plik));
}

} // namespace davevo::tool
