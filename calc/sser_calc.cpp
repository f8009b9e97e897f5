/*
 * Works out the SSE-R aid sums, the tax covered by the aid still available, the exempt income and
 * the tax base; each step writes cells and reads them back. CalcData runs the steps in order after
 * the base. The order matters because the second step sets the tax against the aid still available
 * that the first one computes. LoadData puts in the wizard's identifier only when it has ten
 * characters.
 */
#include "calc/sser_calc.h"

#include "calc/zalacznik_wspolne.h"
#include "data/procedury_podatkowe.h"

namespace davevo {

namespace {

// pS builds the cell name; f and set read and write a float cell by item.
QString pS(const char* item) { return QStringLiteral("kom_pitSSER_") + QLatin1String(item); }

double f(const TVXTReport* r, const char* item) { return F(r, pS(item)); }
void set(TVXTReport* r, const char* item, double v) { SetF(r, pS(item), v); }

// The aid received and the eligible costs, the intensity reached and what
// the maximum intensity still allows.
void pomoc(TVXTReport* r)
{
    set(r, "razem_od_2001", f(r, "zezwolenie_i_preferencje_w_podatku_doch_od_2001")
                                + f(r, "ulgi_w_podatku_od_nieruchomosci_od_2001") + f(r, "inne_od_2001"));
    set(r, "razem_w_roku_podatkowym", f(r, "zezwolenie_i_preferencje_w_podatku_doch_w_roku_podatkowym")
                                          + f(r, "ulgi_w_podatku_od_nieruchomosci_w_roku_podatkowym")
                                          + f(r, "inne_w_roku_podatkowym"));
    set(r, "razem_w_roku_skladania", f(r, "ulgi_w_podatku_od_nieruchomosci_w_roku_skladania") + f(r, "inne_w_roku_skladania"));
    set(r, "razem_koszty_w_roku_skladania", f(r, "koszty1_w_roku_skladania") + f(r, "koszty2_w_roku_skladania")
                                                + f(r, "koszty3_w_roku_skladania") + f(r, "koszty4_w_roku_skladania"));
    const double koszty = f(r, "razem_koszty_w_roku_skladania");
    // E.g. 30000 received against 100000 of costs gives an intensity of 30.00, and costs of 0 give
    // 0 instead of a division. A maximum intensity of 50 on those costs gives 50000; with 20000
    // received in the tax year and 5000 in the filing year, 25000 is still available. The
    // razem_od_2001 sum is not subtracted.
    const double otrzymana = f(r, "razem_od_2001") + f(r, "razem_w_roku_podatkowym") + f(r, "razem_w_roku_skladania");
    set(r, "osiagnieta_intensywnosc_pomocy", koszty != 0 ? Zaokraglij(2, otrzymana * 100 / koszty) : 0);
    set(r, "maksymalna_wartosc_pomocy", Zaokraglij(2, f(r, "maksymalna_intensywnosc_pomocy") * koszty / 100));
    set(r, "wartosc_pomocy",
        Max0(f(r, "maksymalna_wartosc_pomocy") - f(r, "razem_w_roku_podatkowym") - f(r, "razem_w_roku_skladania")));
}

// The tax set against the aid still available: the part it covers is
// exempt, the rest is due.
void podatekWGranicachPomocy(TVXTReport* r)
{
    set(r, "dochod_w_roku_informacji1", Max0(f(r, "dochod_w_roku_informacji") - f(r, "rownowartosc_strat")));
    // E.g. a tax of 10000 against 25000 available: 15000 stays available, 0 is due and 10000 is
    // exempt. A tax of 30000: nothing stays, 5000 is due and 25000 is exempt.
    const double podatek = f(r, "podatek_od_45");
    const double dostepna = f(r, "wartosc_pomocy");
    set(r, "dopuszczalna_kwota_pomocy", podatek >= dostepna ? 0 : dostepna - podatek);
    set(r, "kwota_podatku", podatek > dostepna ? podatek - dostepna : 0);
    set(r, "kwota_podatku_zwolnionego", podatek >= dostepna ? dostepna : podatek);
}

// The exempt income of the year: a typed factor of it, else at most the
// exempt amount.
void dochodZwolniony(TVXTReport* r)
{
    set(r, "dochod_rok_podatkowy", f(r, "dochod_w_roku_informacji") - f(r, "kwota_dochodu_zwolnionego"));
    const double dochod = f(r, "dochod_rok_podatkowy");
    // A positive factor wins: 0.5 on 8000 gives 4000. Otherwise the income is held to the amount,
    // e.g. 8000 with an amount of 5000 gives 5000.
    const double czesc = f(r, "zwolnienie_procent");
    const double kwota = f(r, "zwolnienie_kwota");
    set(r, "dochod", czesc > 0 ? dochod * czesc : (dochod < kwota ? dochod : kwota));
}

void podstawaOpodatkowania(TVXTReport* r)
{
    set(r, "dochod1", Max0(f(r, "dochod_bez_zwolnien") + f(r, "dochody_z_dzialanosci_innej") - f(r, "strata")
                           - f(r, "straty_z_dzialanosci_innej")));
    set(r, "strata_przed_zm_i_zw", Max0(f(r, "strata") + f(r, "straty_z_dzialanosci_innej") - f(r, "dochod_bez_zwolnien")
                                        - f(r, "dochody_z_dzialanosci_innej")));
    const double dochod = f(r, "dochod1");
    const double strata = f(r, "strata_przed_zm_i_zw");
    const double ulgi = f(r, "ulgi_od_przychodu");
    const double doliczenie = f(r, "kwota_zw_opodatkowanie");
    // Without income and without an addition above the loss there is no
    // base; the loss stands in "strata1".
    double podstawa = 0;
    // E.g. income of 5000, relief of 500 and an addition of 100 give a base of 4600. No income, a
    // loss of 1000, an addition of 1500 and relief of 200 give 300. In both cases strata1 is 0.
    if (dochod > 0)
        podstawa = dochod - ulgi + doliczenie;
    else if (doliczenie > strata)
        podstawa = doliczenie - strata - ulgi;
    set(r, "podstawa_opodatkowania", podstawa);
    set(r, "strata1", Max0(strata + ulgi - dochod - doliczenie));
    set(r, "kwota_podatku_FS", Max0(f(r, "kwota_naleznego_podatku") - f(r, "kwota_podatku_art12")));
}

} // namespace

const TVXTCalcDataSSER& TVXTCalcDataSSER::Klasa()
{
    static const TVXTCalcDataSSER klasa;
    return klasa;
}

void TVXTCalcDataSSER::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    pomoc(r);
    podatekWGranicachPomocy(r);
    dochodZwolniony(r);
    podstawaOpodatkowania(r);
}

void TVXTCalcDataSSER::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    IdentyfikatorDoKomorki(r, pS("NIP_podatnik"), Globalne().GetWartoscAsString(QStringLiteral("pod_PESEL_NIP")),
                           RegulaIdentyfikatora::TylkoNIP);
}

} // namespace davevo
