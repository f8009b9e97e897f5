/*
 * Computes the payer's annual PIT-4R and PIT-8AR returns through one shared set of helpers,
 * parameterised by a Formularz holding each form's two name prefixes and its default box. CalcData
 * sets the purpose and the correction kind, then works out each of the twelve months from that
 * month's own cells. LoadData copies the year, the tax number, the payer header and the tax office
 * from the wizard data and ticks the default box on the first load. PrintReport may move the
 * printed year forward by one.
 */
#include "calc/pit4r_calc.h"

#include "calc/opcje_obliczen.h"
#include "calc/platnik_wspolne.h"

namespace davevo {

const char* const RyczaltyPIT8AR[35] = {
    "pod_zagran", "pod_wygrane", "pod_emeryt", "pod_mundur", "skok", "art13pkt259", "pod_odszkod",
    "indywidualne_konto", "oszczednosci_ue", "art30ust1pkt16", "odprawy", "art30ust1pkt17lita",
    "art30ust1pkt17litb", "pod_ods_pozyczka", "ods_pap_war", "pod_ods_rachunek", "dywidendy", "pod_fundusze",
    "art24ust15a", "pod_smierc", "pod_akcje", "pod_zbycie_akcji", "art30aust1pkt9", "art30aust1pkt9a",
    "art30aust1pkt10", "art30aust1pkt10a", "art30aust1pkt11", "art30aust1pkt11b", "art30aust1pkt11c",
    "art30aust1pkt11d", "art30aust1pkt11e", "art30aust1pkt11f", "art30aust1pkt12", "art30aust1pkt13", "pod_inne",
};

namespace {

// The two forms' names differ in the case of their header prefix ("kom_PIT4R_")
// and their monthly prefix ("kom_pit4r_").
struct Formularz {
    QString naglowek; // "kom_PIT4R_"
    QString rdzen;    // "kom_pit4r_"
    QString domyslna; // the box ticked once in the payer method
};

// Only the name prefixes and the default box differ between the two forms, so every helper takes
// one of these two constants.
const Formularz PIT4R{QStringLiteral("kom_PIT4R_"), QStringLiteral("kom_pit4r_"),
                      QStringLiteral("kom_pit4r_art26eb_lub_art18db_nie")};
const Formularz PIT8AR{QStringLiteral("kom_PIT8AR_"), QStringLiteral("kom_pit8ar_"),
                       QStringLiteral("kom_pit8ar_pomniejszenie_art26eb_lub_art18db_nie")};

constexpr int Miesiace = 12;
// The previous year's tax counts in the amount due only up to April.
constexpr int OstatniMiesiacRokuUbieglego = 4;

// Pads the month to two digits to match the month suffix of the cell names; for example 3 gives
// "03".
QString mm(int miesiac) { return QStringLiteral("%1").arg(miesiac, 2, 10, QLatin1Char('0')); }

// Purpose, and the kind of a correction: during proceedings or ordinary.
void celIKorekta(TVXTReport* r, const Formularz& f)
{
    CelZlozeniaPlatnika(r, f.naglowek + QStringLiteral("cel_1"), f.naglowek + QStringLiteral("cel_2"));
    // Both kinds stay false when the return is not a correction. On a correction exactly one of
    // them is set, and the proceedings flag is read from the wizard only in that case.
    const bool korekta = CzyKorektaPlatnika();
    const bool postepowanie =
        korekta && TVXTCalcDataBaza::Globalne().GetWartoscAsBoolean(QStringLiteral("prac_rodzaj_korekta_postepowanie"));
    SetB(r, f.rdzen + QStringLiteral("rodzaj_korekty_1"), korekta && !postepowanie);
    SetB(r, f.rdzen + QStringLiteral("rodzaj_korekty_2"), postepowanie);
}

void miesiacPIT4R(TVXTReport* r, int miesiac)
{
    const QString m = mm(miesiac);
    // The stems end in an underscore before the month, so "suma_zal_" in March becomes
    // "kom_pit4r_suma_zal_03".
    auto c = [&](const char* rdzen) { return PIT4R.rdzen + QLatin1String(rdzen) + m; };
    SetF(r, c("suma_zal_"), Suma(r, {c("nal_zal_art31_kwota_"), c("nal_zal_art33_"), c("zal_pobr_art13_"),
                                     c("zal_pobr_inne_")}));
    double doUrzedu = F(r, c("suma_zal_")) + F(r, c("zal_poprz_mies_"));
    // Example for May, where last year's tax is left out: advances 1000 plus 50 from the previous
    // month, limits 0, less PFRON 100, give 950. A reward of 20 then leaves a payment of 930, and
    // a deduction of 30 leaves a tax of 900.
    if (miesiac <= OstatniMiesiacRokuUbieglego)
        doUrzedu += F(r, c("pod_rok_ub_"));
    doUrzedu += F(r, c("zal_ogran_")) - F(r, c("pod_pfron_"));
    SetF(r, c("pod_do_urzedu_"), Max0(doUrzedu));
    SetF(r, c("wplata_"), Max0(F(r, c("pod_do_urzedu_")) - F(r, c("nagroda_"))));
    SetF(r, c("podatek_"), Max0(F(r, c("wplata_")) - F(r, c("pomniejszenie_"))));
}

// An amount deducted above the month's total is no negative payment: the
// payment stops at 0, as on PIT-4R.
void miesiacPIT8AR(TVXTReport* r, int miesiac)
{
    const QString m = mm(miesiac);
    auto c = [&](const char* rdzen) { return PIT8AR.rdzen + QLatin1String(rdzen) + m; };
    // The rows are added in the array's order into one total, and only then do the reward and the
    // deduction come off.
    double suma = 0;
    for (const char* wiersz : RyczaltyPIT8AR)
        suma += F(r, PIT8AR.rdzen + QLatin1String(wiersz) + QLatin1Char('_') + m);
    SetF(r, c("pod_suma_"), suma);
    SetF(r, c("wplata_"), Max0(F(r, c("pod_suma_")) - F(r, c("nagroda_"))));
    SetF(r, c("podatek_"), Max0(F(r, c("wplata_")) - F(r, c("pomniejszenie_"))));
}

// Takes the calling class so that ZakonczPierwszyRaz can be called on it. The default box is
// ticked only on the first load and only under the kmPracodawca method.
void wczytaj(const TVXTCalcDataBaza& klasa, TVXTReport* r, const Formularz& f)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    auto n = [&](const char* item) { return f.naglowek + QLatin1String(item); };
    SetS(r, n("rok"), g.GetWartoscAsString(QStringLiteral("rok_deklaracyjny")));
    SetS(r, f.rdzen + QStringLiteral("nip"), g.GetWartoscAsString(QStringLiteral("prac_PESEL_NIP")));
    // The PESEL or NIP goes to a cell under the monthly prefix, while the rest of the header uses
    // the header prefix.
    PlatnikDoNaglowka(r, {n("rodzaj_1"), n("rodzaj_2"), n("nazwa"), n("nazwisko"), n("imie"), n("data_ur")}, true);
    SetS(r, n("urzad"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    if (TVXTCalcDataBaza::CzyPierwszyRaz(r)) {
        if (TVXTCalcDataBaza::Metoda() == kmPracodawca)
            SetB(r, f.domyslna, true);
        klasa.ZakonczPierwszyRaz(r);
    }
}

void drukuj(TVXTReport* r, const Formularz& f)
{
    // With this option on, the year cell becomes the declaration year plus one, written over the
    // year that LoadData set. With the option off, the loaded year stays.
    if (Opcje().opcje().opcje_stosujObecnyRok_save)
        SetS(r, f.naglowek + QStringLiteral("rok"),
             QString::number(TVXTCalcDataBaza::Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")) + 1));
}

} // namespace

const TVXTCalcDataPIT4R& TVXTCalcDataPIT4R::Klasa()
{
    static const TVXTCalcDataPIT4R klasa;
    return klasa;
}

void TVXTCalcDataPIT4R::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    // The base CalcData runs before the form writes its own cells, and the purpose and correction
    // kind are set before the months.
    TVXTCalcDataBaza::CalcData(r, ACell);
    celIKorekta(r, PIT4R);
    for (int m = 1; m <= Miesiace; ++m)
        miesiacPIT4R(r, m);
}

void TVXTCalcDataPIT4R::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    wczytaj(*this, r, PIT4R);
}

void TVXTCalcDataPIT4R::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    drukuj(r, PIT4R);
}

const TVXTCalcDataPIT8AR& TVXTCalcDataPIT8AR::Klasa()
{
    static const TVXTCalcDataPIT8AR klasa;
    return klasa;
}

void TVXTCalcDataPIT8AR::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // Follows the same order as PIT-4R, with the month's total taken from the thirty-five
    // flat-rate rows instead of the advances.
    celIKorekta(r, PIT8AR);
    for (int m = 1; m <= Miesiace; ++m)
        miesiacPIT8AR(r, m);
}

void TVXTCalcDataPIT8AR::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    wczytaj(*this, r, PIT8AR);
}

void TVXTCalcDataPIT8AR::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // Runs after the base print-out, so the year it may write is the last change to that cell.
    drukuj(r, PIT8AR);
}

} // namespace davevo
