/*
 * Writes the payer's data from the wizard's global "prac_" values into a payer form's header
 * cells, and builds the NIP/PESEL caption.
 */
#include "calc/platnik_wspolne.h"

namespace davevo {

namespace {

QString prac(const char* nazwa)
{
    return TVXTCalcDataBaza::Globalne().GetWartoscAsString(QStringLiteral("prac_") + QLatin1String(nazwa));
}

} // namespace

bool CzyKorektaPlatnika()
{
    return prac("cel_zlozenia") == QLatin1String("korekta");
}

// Exactly one of the two boxes is set, the second only for a correction.
void CelZlozeniaPlatnika(TVXTReport* r, const QString& cel1, const QString& cel2)
{
    const bool korekta = CzyKorektaPlatnika();
    SetB(r, cel1, !korekta);
    SetB(r, cel2, korekta);
}

void PlatnikDoNaglowka(TVXTReport* r, const KomorkiPlatnika& k, bool widocznosc)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    const bool osobaFizyczna = g.GetWartoscAsBoolean(QStringLiteral("prac_os_fiz"));
    SetB(r, k.rodzaj1, !osobaFizyczna);
    SetB(r, k.rodzaj2, osobaFizyczna);
    // What follows goes by the box as read back from the cell, not by the wizard value; the other
    // kind's cells are emptied and the date is set to 0.
    const bool osoba = B(r, k.rodzaj2);
    SetS(r, k.nazwa, osoba ? QString() : prac("nazwa"));
    SetS(r, k.nazwisko, osoba ? prac("nazwisko") : QString());
    SetS(r, k.imie, osoba ? prac("imie") : QString());
    K(r, k.dataUrodzenia)->SetAsDate(osoba ? g.GetWartoscAsDate(QStringLiteral("prac_dataur")) : 0);
    // Without widocznosc the other kind's cells stay visible, only empty.
    if (!widocznosc)
        return;
    K(r, k.nazwa)->SetVisible(!osoba);
    for (const QString& c : {k.nazwisko, k.imie, k.dataUrodzenia})
        K(r, c)->SetVisible(osoba);
}

QString EtykietaNIPPESEL(const QString& identyfikator, const QString& koncowka)
{
    return TVXTCalcDataBaza::EtykietaIdentyfikatora(
        identyfikator, QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) ") + koncowka,
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) ") + koncowka);
}

} // namespace davevo
