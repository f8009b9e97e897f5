/*
 * Computes PIT-38 from its cells in a fixed chain: capital income and the losses carried in, the
 * flat-rate tax less the foreign tax summed from the PIT/ZG attachments, the virtual-currency
 * section, the foreign dividend difference, then the balance against the advances and the OPP
 * amount. Each step reads cells that earlier steps wrote, so the order in CalcData matters.
 * LoadData fills the year and the person header and sets the OPP defaults on the first load.
 * PrintReport adds the OPP part to the base print-out.
 */
#include "calc/pit38_calc.h"

#include "calc/naglowek_osoby.h"
#include "calc/opp_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

namespace davevo {

namespace {

// Builds a cell name under the form's prefix; for example "krs" gives "kom_pit38_krs".
QString p38(const char* item) { return QStringLiteral("kom_pit38_") + QLatin1String(item); }

const QString PITZG = QStringLiteral("PIT/ZG");
const KomorkiOPP OPP38{p38("krs"), QStringLiteral("cb_pit38_zgoda"), p38("cel")};

// A cell shown at most up to a limit, the typed amount kept.
void doWysokosci(TVXTReport* r, TVXTCustomCell* ACell, const QString& komorka, double limit)
{
    const QStringList grupa{komorka};
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, grupa);
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), limit, grupa, 0, false);
}

double podatekZagranicznyZG(const TVXTReport* r, const char* komorka)
{
    // Sums the named cell over the attachments called PIT/ZG that carry this report's type tag.
    return r->AnnexList().SumCellByNameFloat(PITZG, QLatin1String(komorka), r->TypeTag, nullptr);
}

void dochodKapitalowy(TVXTReport* r, TVXTCustomCell* ACell)
{
    // Sales of company shares come off both revenue and costs before the two are compared; for
    // example 1000 from PIT-8C, 500 other and 200 from such sales give 1300.
    SetF(r, p38("przy_razem"), Max0(F(r, p38("przy_pit8c")) + F(r, p38("przy_inne")) - F(r, p38("przy_sprzedaz_spolek"))));
    SetF(r, p38("koszt_razem"), Max0(F(r, p38("koszt_pit8c")) + F(r, p38("koszt_inne")) - F(r, p38("koszt_sprzedaz_spolek"))));
    // Income and loss come from the same difference with opposite signs, so at most one of them is
    // above zero; revenue 1300 against costs 400 gives income 900 and loss 0.
    SetF(r, p38("dochod_razem"), Max0(F(r, p38("przy_razem")) - F(r, p38("koszt_razem"))));
    SetF(r, p38("strata_razem"), Max0(F(r, p38("koszt_razem")) - F(r, p38("przy_razem"))));
    // Losses of past years are bounded by this year's income before the base takes them off.
    doWysokosci(r, ACell, p38("straty_lata_ub"), F(r, p38("dochod_razem")));
    SetF(r, p38("podstawa_ob_podatku"), F(r, p38("dochod_razem")) - F(r, p38("straty_lata_ub")));
}

void podatekKapitalowy(TVXTReport* r)
{
    SetF(r, p38("podatek_zagranica1"), podatekZagranicznyZG(r, "kom_pitZG_podatek_pit38"));
    // The rate cell holds percent, so a rate of 19 on a base of 900 gives 171.
    SetF(r, p38("podatek"), F(r, p38("stawka_podatku")) * F(r, p38("podstawa_ob_podatku")) * 0.01);
    SetF(r, p38("podatek_nalezny"), Max0(F(r, p38("podatek")) - F(r, p38("podatek_zagranica1"))));
}

void walutyWirtualne(TVXTReport* r)
{
    const double koszty = F(r, p38("waluty_wirtualne_koszt")) + F(r, p38("waluty_wirtualne_koszt_lata_ub"));
    const double przychod = F(r, p38("waluty_wirtualne_przychod"));
    SetF(r, p38("waluty_wirtualne_dochod"), Max0(przychod - koszty));
    SetF(r, p38("waluty_wirtualne_koszty_niepotracone"), Max0(koszty - przychod));
    SetF(r, p38("30b_ust_1a_podstawa_ob_podatku"), F(r, p38("waluty_wirtualne_dochod")));
    SetF(r, p38("30b_ust_1a_podatek"),
         F(r, p38("30b_ust_1a_stawka_podatku")) * F(r, p38("30b_ust_1a_podstawa_ob_podatku")) * 0.01);
    SetF(r, p38("30b_ust_1a_podatek_zagranica"), podatekZagranicznyZG(r, "kom_pitZG_podatek_30b_ust5e_i_5f"));
    SetF(r, p38("30b_ust_1a_podatek_nalezny"),
         Max0(F(r, p38("30b_ust_1a_podatek")) - F(r, p38("30b_ust_1a_podatek_zagranica"))));
}

void dywidendyZagraniczne(TVXTReport* r, TVXTCustomCell* ACell)
{
    // The foreign tax credited on dividends is bounded by the art. 30a ust. 1 tax, and only the
    // rest is due.
    doWysokosci(r, ACell, p38("podatek_art30a_ust9"), F(r, p38("podatek_art30a_ust1")));
    SetF(r, p38("podatek_zagranica_roznica1"), Max0(F(r, p38("podatek_art30a_ust1")) - F(r, p38("podatek_art30a_ust9"))));
}

void rozliczenie(TVXTReport* r)
{
    // All four taxes are set against the advances at once, and one of the two results is always
    // zero; 171 due against 100 paid gives 71 to pay and 0 to refund.
    const double T = F(r, p38("podatek_nalezny")) + F(r, p38("30b_ust_1a_podatek_nalezny"))
                     + F(r, p38("podatek_art29_30_30a")) + F(r, p38("podatek_zagranica_roznica1"));
    const double zaliczki = F(r, p38("suma_zliczek_przekazanych_platnikowi"));
    SetF(r, p38("do_zaplaty"), Max0(T - zaliczki));
    SetF(r, p38("do_naplata"), Max0(zaliczki - T));
}

// 1.5% of the two flat-rate taxes; the other articles' tax and the foreign
// difference give nothing.
void kwotaOPP(TVXTReport* r)
{
    SetF(r, p38("jeden_procent"),
         S(r, p38("krs")).isEmpty()
             ? 0
             : ObliczKwoteOPP(F(r, p38("podatek_nalezny")) + F(r, p38("30b_ust_1a_podatek_nalezny"))));
}

} // namespace

const TVXTCalcDataPIT38& TVXTCalcDataPIT38::Klasa()
{
    static const TVXTCalcDataPIT38 klasa;
    return klasa;
}

void TVXTCalcDataPIT38::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    // The base runs first. The steps then go in order, each reading what the one before it wrote,
    // and the balance and the OPP amount come last because they read every tax.
    TVXTCalcDataBaza::CalcData(r, ACell);
    dochodKapitalowy(r, ACell);
    podatekKapitalowy(r);
    walutyWirtualne(r);
    dywidendyZagraniczne(r, ACell);
    rozliczenie(r);
    kwotaOPP(r);
    SetI(r, p38("zal_pitzg"), r->AnnexList().CountReportByName(PITZG, 0));
    // The OPP purpose is filled from the KRS number only when CzyUzupelnicCelPoEdycjiKRS accepts
    // the edited cell.
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP38.krs))
        UstawCelOPP(r->GetCell(OPP38.cel), S(r, OPP38.krs));
}

void TVXTCalcDataPIT38::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    SetI(r, p38("rok"), Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    NaglowekOsoby(r, QStringLiteral("kom_pit38_"));
    // The first purpose box and the OPP defaults are set only inside the first-load branch and
    // only for the kmAktywna method, and ZakonczPierwszyRaz ends that branch. OPP editability is
    // set on every load.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            SetB(r, p38("cel_1"), true);
            DomyslneOPP(r, OPP38);
        }
        ZakonczPierwszyRaz(r);
    }
    EdytowalnoscOPP(r, OPP38);
}

void TVXTCalcDataPIT38::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // Prints the OPP part with the form's year cell and the amount that kwotaOPP computed.
    DrukOPP(r, p38("rok"), QStringLiteral("kom_pit38_"), OPP38, p38("jeden_procent"));
}

} // namespace davevo
