/*
 * Computes PIT-11 and fills it in. CalcData runs the base calculation, the filing-purpose boxes,
 * the income of each row and the capped exempt revenue, in that order. LoadData rewrites the payer
 * and employee header from the wizard on every load and ticks the PIT-R attachment box once.
 * PrintReport can show the year after the tax year. The row table drives the incomes, and the two
 * cell groups drive RozdzielLimit.
 */
#include "calc/pit11_calc.h"

#include "calc/opcje_obliczen.h"
#include "calc/platnik_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"

namespace davevo {

namespace {

// Every cell name of this form is "kom_pit11_" followed by the item.
QString p11(const char* item) { return QStringLiteral("kom_pit11_") + QLatin1String(item); }

// One income row: revenue cells less cost cells, never below 0 unless the
// row has no costs (then the revenue is copied as it is).
struct Wiersz {
    const char* dochod;
    // A row with one revenue cell leaves the second entry null, and a null entry adds nothing.
    const char* przychody[2];
    // A null first entry marks a row without costs.
    const char* koszty[2]; // none: the revenue is the income
    bool opcjonalny;       // a row some layouts do not carry
};

// For example, "dochod_praca" with revenue 5000 and 1000 and costs 250 and 0 gives 5750. If costs
// exceed revenue, the income is 0.
const Wiersz Wiersze[] = {
    {"dochod_praca", {"przy_praca1", "przy_praca2"}, {"koszt_praca1", "koszt_praca2"}, false},
    {"dochod_praca_u26", {"przy_praca1_u26", "przy_praca2_u26"}, {"koszt_praca1_u26", "koszt_praca2_u26"}, false},
    {"dochod_praca_nie", {"przy_praca1_nie", "przy_praca2_nie"}, {"koszt_praca1_nie", "koszt_praca2_nie"}, false},
    {"dochod_emerytury", {"przy_emerytury"}, {nullptr}, false},
    {"dochod_dzialalnosc", {"przy_dzialalnosc"}, {"koszt_dzialalnosc"}, false},
    {"dochod_uz", {"przy_uz"}, {"koszt_uz"}, false},
    {"dochod_uz_u26", {"przy_uz_u26"}, {"koszt_uz_u26"}, false},
    {"dochod_uz_nie", {"przy_uz_nie"}, {"koszt_uz_nie"}, false},
    {"dochod_prawa", {"przy_prawa", "przy_prawa2"}, {"koszt_prawa"}, false},
    {"dochod_praktyki", {"przy_praktyki"}, {nullptr}, false},
    {"dochod_praktyki_26lat", {"przy_praktyki_26lat"}, {nullptr}, false},
    {"dochod_zasilki", {"przy_zasilki"}, {nullptr}, true},
    {"dochod_zasilki_26lat", {"przy_zasilki_26lat"}, {nullptr}, true},
    {"dochod_zasilki_emeryt", {"przy_zasilki_emeryt"}, {nullptr}, true},
    {"dochod_26lat", {"przy_26lat"}, {nullptr}, true},
    {"dochod_inne", {"przy_inne"}, {"koszt_inne"}, false},
};

// The scholarship is capped on its own, separately from the reliefs.
const QStringList Stypendium{p11("przy_stypendium")};
// The exempt revenue of the relief for young people, then of the other
// three 0% reliefs: one limit for all seven.
const QStringList UlgiU26{p11("przy_praca_u26"), p11("przy_umowy_u26"), p11("przy_umowy_praktyki"),
                          p11("przy_zas_macierzynskie")};
const QStringList UlgiInne{p11("przy_praca_nie"), p11("przy_umowy_nie"), p11("przy_zas_macierzynskie_nie")};
const QStringList UlgiZerowe = UlgiU26 + UlgiInne;

void dochody(TVXTReport* r)
{
    for (const Wiersz& w : Wiersze) {
        // Optional rows are skipped when the layout lacks their income cell, so nothing is written
        // to a missing cell.
        if (w.opcjonalny && !r->CellExists(p11(w.dochod)))
            continue;
        double przychod = 0;
        for (const char* c : w.przychody)
            przychod += c ? F(r, p11(c)) : 0;
        double koszt = 0;
        for (const char* c : w.koszty)
            koszt += c ? F(r, p11(c)) : 0;
        // The income is capped at zero only for rows with costs. A row without costs copies its
        // revenue unchanged.
        SetF(r, p11(w.dochod), w.koszty[0] ? Max0(przychod - koszt) : przychod);
    }
    SetF(r, p11("suma_F"), Suma(r, {p11("wyn_zbiory"), p11("przy_art20ust1_kwota_1"), p11("przy_art20ust1_kwota_2"),
                                    p11("przy_art20ust1_kwota_3")}));
}

// The limits move their groups on a full pass or when a member is edited;
// another edit leaves what the last full pass showed.
void limity(TVXTReport* r, TVXTCustomCell* ACell)
{
    // Each group is capped separately against its own limit. The cell that was found passes its
    // own current value as the amount to distribute.
    if (TVXTCustomCell* c = EdytowanaWGrupie(r, ACell, Stypendium))
        RozdzielLimit(r, c, c->RealAsFloat(), LimitStypendium, Stypendium, 0, false);
    if (TVXTCustomCell* c = EdytowanaWGrupie(r, ACell, UlgiZerowe))
        RozdzielLimit(r, c, c->RealAsFloat(), LimitUlgZerowych, UlgiZerowe, 0, false);
    // The two subtotals are rewritten on every calculation after the limits have run, so they sum
    // the capped values.
    SetF(r, p11("przy_u26"), Suma(r, UlgiU26));
    SetF(r, p11("przy_nie"), Suma(r, UlgiInne));
}

struct Pole {
    const char* komorka;
    const char* wartosc;
};

// These keys carry "pod_" in full, so this form always shows the taxpayer, whichever person's
// report it is.
constexpr Pole Podatnik[] = {
    {"zagraniczny_numer_identyfikacyjny_podatnik", "pod_zagr_nr"},
    {"zagraniczny_rodzaj_dok", "pod_zagr_rodz_dok"},
    {"zagraniczny_rodzaj_dok_kraj", "pod_rodz_dok_kraj"},
    {"nip_pesel_podatnik", "pod_PESEL_NIP"},
    {"nazwisko_podatnik", "pod_Nazwisko"},
    {"imie_podatnik", "pod_Imie1"},
    {"kraj_podatnik", "pod_kraj"},
    {"wojew_podatnik", "pod_wojewodztwo"},
    {"powiat_podatnik", "pod_powiat"},
    {"gmina_podatnik", "pod_gmina"},
    {"ulica_podatnik", "pod_ulica"},
    {"dom_podatnik", "pod_nrdomu"},
    {"lokal_podatnik", "pod_nrlokalu"},
    {"miasto_podatnik", "pod_miejscowosc"},
    {"kod_poczt_podatnik", "pod_kodpocztowy"},
};

// The payer and the employee as the wizard holds them now.
void naglowek(TVXTReport* r)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    SetS(r, p11("rok"), g.GetWartoscAsString(QStringLiteral("rok_deklaracyjny")));
    // The payer's identifier comes from the "prac_" key and sets the caption of the filer's
    // identifier.
    const QString platnik = g.GetWartoscAsString(QStringLiteral("prac_PESEL_NIP"));
    SetS(r, p11("nip"), platnik);
    K(r, p11("nip"))->CellText = TVXTCalcDataBaza::EtykietaIdentyfikatora(
        platnik, QStringLiteral("</sS>Identyfikator podatkowy NIP 1)</s> / numer PESEL </s>(niepotrzebne skreślić) składającego"),
        QStringLiteral("Identyfikator podatkowy NIP 1)/ </sS>numer PESEL</s> (niepotrzebne skreślić) składającego"));
    PlatnikDoNaglowka(r, {p11("rodzaj_1"), p11("rodzaj_2"), p11("nazwa"), p11("nazwisko"), p11("imie"), p11("data_ur")},
                      false);
    SetS(r, p11("urzad"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    // One flag sets both boxes, so exactly one of them is ticked.
    const bool nieograniczony = g.GetWartoscAsBoolean(QStringLiteral("pod_rodz_obow"));
    SetB(r, p11("nieograniczony_obowiazek_podatnik"), nieograniczony);
    SetB(r, p11("ograniczony_obowiazek_podatnik"), !nieograniczony);
    for (const Pole& p : Podatnik)
        SetS(r, p11(p.komorka), g.GetWartoscAsString(QLatin1String(p.wartosc)));
    // The caption is chosen from the identifier after the loop has filled that cell.
    K(r, p11("nip_pesel_podatnik"))->CellText = TVXTCalcDataBaza::EtykietaIdentyfikatora(
        S(r, p11("nip_pesel_podatnik")),
        QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić)"),
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić)"));
    K(r, p11("data_ur_podatnik"))->SetAsDate(g.GetWartoscAsDate(QStringLiteral("pod_dataur")));
}

} // namespace

const TVXTCalcDataPIT11& TVXTCalcDataPIT11::Klasa()
{
    // One shared instance is built on first use.
    static const TVXTCalcDataPIT11 klasa;
    return klasa;
}

void TVXTCalcDataPIT11::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    // The base calculation runs first. The limits run last so the subtotals reflect the capped
    // values.
    TVXTCalcDataBaza::CalcData(r, ACell);
    CelZlozeniaPlatnika(r, p11("cel_1"), p11("cel_2"));
    dochody(r);
    limity(r, ACell);
}

void TVXTCalcDataPIT11::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r);
    // Runs only once per report, because ZakonczPierwszyRaz records it and later loads skip the
    // box.
    if (CzyPierwszyRaz(r)) {
        SetB(r, p11("zal_pitr2"), true);
        ZakonczPierwszyRaz(r);
    }
}

void TVXTCalcDataPIT11::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // The printout shows the tax year plus one as text. The next load puts the plain year back,
    // because naglowek rewrites "rok".
    if (Opcje().opcje().opcje_stosujObecnyRok_save)
        SetS(r, p11("rok"), QString::number(Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")) + 1));
}

} // namespace davevo
