#include "calc/pit39_calc.h"

#include "calc/naglowek_osoby.h"
#include "calc/opp_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>

namespace davevo {

namespace {

QString p39(const char* item) { return QStringLiteral("kom_pit39_") + QLatin1String(item); }

// The rate of the tax on the disposal of real estate, the form's own.
constexpr long double StawkaPIT39 = 0.19L;

const QString PITZG = QStringLiteral("PIT/ZG");
const KomorkiOPP OPP39{p39("krs"), QStringLiteral("cb_pit39_zgoda"), p39("cel_szczegolowy")};

double zPITZG(const TVXTReport* r, const char* komorka)
{
    return r->AnnexList().SumCellByNameFloat(PITZG, QLatin1String(komorka), r->TypeTag, nullptr);
}

// Income and loss are a pair: the depreciation written off adds to the
// income and so also lowers the loss; a sale never shows both at once.
void dochod(TVXTReport* r)
{
    const double przychod = F(r, p39("przychod"));
    const double koszt = F(r, p39("koszt"));
    const double amortyzacja = F(r, p39("suma_amortyzacji"));
    SetF(r, p39("strata1"), Max0(przychod - koszt + amortyzacja));
    SetF(r, p39("strata2"), Max0(koszt - przychod - amortyzacja));
    SetF(r, p39("podstawa_obl_podatku"), Max0(F(r, p39("strata1")) - F(r, p39("dochod_zwolniony_art21_ust1pkt131"))));
}

// The tax paid abroad is credited up to the share of the tax that falls on
// the foreign income.
void podatek(TVXTReport* r)
{
    const long double podstawa = F(r, p39("podstawa_obl_podatku"));
    SetF(r, p39("podatek_art30e"), static_cast<double>(std::max(0.0L, podstawa * StawkaPIT39)));
    double kredyt = 0;
    if (podstawa != 0) {
        const double zaplacony = zPITZG(r, "kom_pitZG_podatek_pit39");
        const double udzial = static_cast<double>(podstawa * StawkaPIT39 * zPITZG(r, "kom_pitZG_dochod_pit39") / podstawa);
        kredyt = udzial > zaplacony ? zaplacony : udzial;
    }
    SetF(r, p39("podatek_art30e_ust8i9"), kredyt);
    SetF(r, p39("podatek_nalezny"), Max0(F(r, p39("podatek_art30e")) - F(r, p39("podatek_art30e_ust8i9"))));
}

void rozliczenie(TVXTReport* r, TVXTCustomCell* ACell)
{
    const QStringList zagranica{p39("podatek_art30a_ust9")};
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, zagranica);
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), F(r, p39("podatek_art30a_ust1")), zagranica, 0, false);
    SetF(r, p39("roznica_podatek_rycalt_podatek_zagranica"),
         Max0(F(r, p39("podatek_art30a_ust1")) - F(r, p39("podatek_art30a_ust9"))));
    SetF(r, p39("kwota_do_zaplaty"),
         Max0(F(r, p39("podatek_nalezny")) + F(r, p39("podatek_art29_30_30a"))
              + F(r, p39("roznica_podatek_rycalt_podatek_zagranica"))));
    SetF(r, p39("jeden_procent"), S(r, p39("krs")).isEmpty() ? 0 : ObliczKwoteOPP(F(r, p39("podatek_nalezny"))));
}

// The header from the person's wizard data. The telephone and e-mail go
// into "other details" with the person's consent; the taxpayer's typed
// details stay without it, the spouse's are emptied when the consent is 0.
void naglowek(TVXTReport* r)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    const bool malzonek = r->TypeTag != tpPodatnik;
    const QString o = malzonek ? QStringLiteral("mal") : QStringLiteral("pod");
    auto wartosc = [&](const char* nazwa) { return g.GetWartoscAsString(o + QLatin1String(nazwa)); };
    SetI(r, p39("rok"), g.GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    DaneOsoby(r, QStringLiteral("kom_pit39_"));
    const int zgoda = g.GetWartoscAsInteger(o + QStringLiteral("_czy_telefon_email"));
    if (zgoda == 1) {
        const QString telefon = wartosc("_telefon");
        const QString email = wartosc("_email");
        SetS(r, p39("inne"), telefon.isEmpty() ? email : (email.isEmpty() ? telefon : telefon + QStringLiteral(", ") + email));
    } else if (malzonek && zgoda == 0) {
        SetS(r, p39("inne"), QString());
    }
}

} // namespace

const TVXTCalcDataPIT39& TVXTCalcDataPIT39::Klasa()
{
    static const TVXTCalcDataPIT39 klasa;
    return klasa;
}

void TVXTCalcDataPIT39::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    dochod(r);
    podatek(r);
    rozliczenie(r, ACell);
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP39.krs))
        UstawCelOPP(r->GetCell(OPP39.cel), S(r, OPP39.krs));
    SetI(r, p39("zal_pitzg"), r->AnnexList().CountReportByName(PITZG, 0));
}

void TVXTCalcDataPIT39::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r);
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            SetB(r, p39("cel_1"), true);
            DomyslneOPP(r, OPP39);
        }
        ZakonczPierwszyRaz(r);
    }
    EdytowalnoscOPP(r, OPP39);
}

void TVXTCalcDataPIT39::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    DrukOPP(r, p39("rok"), QStringLiteral("kom_pit39_"), OPP39, p39("jeden_procent"));
}

const TVXTCalcDataCFR1& TVXTCalcDataCFR1::Klasa()
{
    static const TVXTCalcDataCFR1 klasa;
    return klasa;
}

} // namespace davevo
