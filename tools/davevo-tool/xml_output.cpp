/*
 * Carries the calc command's --xml option: it takes the option out of the arguments and writes the
 * set's e-declaration to a file as UTF-8.
 */
#include "tools/davevo-tool/xml_output.h"

#include "calc/zestaw_obliczeniowy.h"
#include "edeclaration/edeklaracja_zestawu.h"
#include "tools/davevo-tool/baza_robocza.h"
#include "tools/davevo-tool/command.h"

#include <QFile>

namespace davevo::tool {

QString WyjmijOpcjeXml(QStringList& arguments) { return WyjmijOpcje(arguments, QStringLiteral("--xml")); }

void ZapiszXmlZestawu(ZestawObliczeniowy& zestaw, const QString& plik)
{
    QString tresc;
    {
        // The work database lives only while the declaration text is built; its scope ends before
        // the file is written.
        const BazaRobocza baza;
        tresc = EDeklaracjaZestawu(zestaw);
    }
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tresc.toUtf8()) < 0 || !f.flush())
        throw ZestawError(QStringLiteral("cannot write \"%1\"").arg(plik));
}

} // namespace davevo::tool
