#include "edeclaration/edeklaracja_zestawu.h"

#include "calc/zestaw_obliczeniowy.h"
#include "data/baza_danych.h"
#include "data/deklaracja.h"
#include "edeclaration/vxt_report_source.h"
#include "forms/vxt_report.h"

namespace davevo {

QString EDeklaracjaZestawu(ZestawObliczeniowy& zestaw)
{
    if (!dmBazaDanych)
        throw ZestawError(QStringLiteral("no database is open to store the e-declaration in"));
    const std::vector<TVXTReport*> raporty = zestaw.Raporty();
    if (raporty.empty())
        throw ZestawError(QStringLiteral("the set holds no report"));
    TVXTReport* glowny = raporty.front();
    QStringList wynik;
    UtworzEDeklaracje(*glowny, &zestaw.dane, &wynik);
    // The store always says what it did; nothing said means no writer ran
    // (an attachment kind, or a form without an e-declaration). "ADD" or
    // "EDIT" leave the stored record the current one; "EXIST" means a sent
    // declaration was kept and nothing new was stored.
    if (wynik.isEmpty())
        throw ZestawError(QStringLiteral("%1 has no e-declaration").arg(glowny->ReportName));
    if (wynik.contains(QStringLiteral("EXIST")))
        throw ZestawError(QStringLiteral("the e-declaration of %1 was not stored").arg(glowny->ReportName));
    return dmBazaDanych->tblEDek.text(QStringLiteral("TRESC_PODPISANA"));
}

} // namespace davevo
