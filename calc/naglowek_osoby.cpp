/*
 * Fills the header cells of a one-person return from the wizard's shared global values. The keys
 * start with "pod" on the taxpayer's report and "mal" on any other. DaneOsoby writes the tax
 * office, the identifier with its caption, the names, the birth date and the address.
 * NaglowekOsoby calls it first and then fills or clears the two contact cells.
 */
#include "calc/naglowek_osoby.h"

#include "calc/calc_baza.h"

namespace davevo {

void DaneOsoby(TVXTReport* r, const QString& prefiks)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    const QString o = r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
    SetS(r, prefiks + QStringLiteral("urzad"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    // Each call writes the cell prefiks+cell from the wizard key o+value. For example, on the
    // taxpayer's report with prefix "kom_pit38_", "nazwisko_podatnik" receives "pod_Nazwisko".
    auto t = [&](const char* cell, const char* value) {
        SetS(r, prefiks + QLatin1String(cell), g.GetWartoscAsString(o + QLatin1String(value)));
    };
    t("NIP_PESEL_podatnik", "_PESEL_NIP");
    t("nazwisko_podatnik", "_Nazwisko");
    t("imie_podatnik", "_Imie1");
    // The birth date is stored as a date rather than text, so it needs its own call.
    r->GetCell(prefiks + QStringLiteral("data_ur_podatnik"))->SetAsDate(g.GetWartoscAsDate(o + QStringLiteral("_dataur")));
    t("kraj_podatnik", "_kraj");
    t("wojew_podatnik", "_wojewodztwo");
    t("powiat_podatnik", "_powiat");
    t("gmina_podatnik", "_gmina");
    t("ulica_podatnik", "_ulica");
    t("dom_podatnik", "_nrdomu");
    t("lokal_podatnik", "_nrlokalu");
    t("miasto_podatnik", "_miejscowosc");
    t("kod_poczt_podatnik", "_kodpocztowy");
    // The caption is built only after the identifier cell is filled, because it is chosen from
    // that cell's text. The two strings differ only in which half is marked to be struck.
    TVXTCustomCell* id = r->GetCell(prefiks + QStringLiteral("NIP_PESEL_podatnik"));
    id->CellText = TVXTCalcDataBaza::EtykietaIdentyfikatora(
        id->AsString(), QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) podatnika"),
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) podatnika"));
}

void NaglowekOsoby(TVXTReport* r, const QString& prefiks)
{
    DaneOsoby(r, prefiks);
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    const QString o = r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
    // Contact details are written only when the flag is exactly 1. Any other value empties both
    // cells, so earlier details do not stay on the form.
    const bool kontakt = g.GetWartoscAsInteger(o + QStringLiteral("_czy_telefon_email")) == 1;
    SetS(r, prefiks + QStringLiteral("mail"), kontakt ? g.GetWartoscAsString(o + QStringLiteral("_email")) : QString());
    SetS(r, prefiks + QStringLiteral("telefon"), kontakt ? g.GetWartoscAsString(o + QStringLiteral("_telefon")) : QString());
}

} // namespace davevo
