#include "calc/pitse_calc.h"

#include "calc/rozdziel_limit.h"
#include "calc/zalacznik_wspolne.h"

namespace davevo {

namespace {

QString pSE(const char* item) { return QStringLiteral("kom_pitSE_") + QLatin1String(item); }

// A cell of this copy, or on the person's last copy its sum over all copies.
double wartosc(const TVXTReport* r, bool ostatnia, const char* item)
{
    return ostatnia ? SumaKopiiOsoby(r, pSE(item)) : F(r, pSE(item));
}

// Each exempt-income row shows at most the copy's income from permits and
// support decisions; the amount typed stays.
void dochodZwolnionyWGranicach(TVXTReport* r)
{
    const double limit = F(r, pSE("zezwolenia_dochod")) + F(r, pSE("wsparcie_dochod"));
    for (const char* item : {"pomoc_dochod_1", "pomoc_dochod_2"}) {
        TVXTCustomCell* c = K(r, pSE(item));
        RozdzielLimit(r, c, c->RealAsFloat(), limit, {c->name()}, 0, false);
    }
}

} // namespace

const TVXTCalcDataPITSE& TVXTCalcDataPITSE::Klasa()
{
    static const TVXTCalcDataPITSE klasa;
    return klasa;
}

void TVXTCalcDataPITSE::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetI(r, pSE("nr_zalacznika"), r->ReportNumber + 1);
    DochodIStrata(r, pSE("zezwolenia_dochod"), pSE("zezwolenia_strata"), F(r, pSE("zezwolenia_przychody")),
                  F(r, pSE("zezwolenia_koszty")));
    DochodIStrata(r, pSE("wsparcie_dochod"), pSE("wsparcie_strata"), F(r, pSE("wsparcie_przychody")), F(r, pSE("wsparcie_koszty")));
    dochodZwolnionyWGranicach(r);

    const bool ostatnia = CzyOstatniaKopia(r);
    const double zwolniony = wartosc(r, ostatnia, "pomoc_dochod_1") + wartosc(r, ostatnia, "pomoc_dochod_2");
    const double dochod = wartosc(r, ostatnia, "zezwolenia_dochod") + wartosc(r, ostatnia, "wsparcie_dochod");
    SetF(r, pSE("razem_dochod_podlegajacy_zwolnieniu"), zwolniony < dochod ? zwolniony : dochod);
    // The tax due on the income of withdrawn permits less what the advances
    // already paid of it.
    SetF(r, pSE("cofniete_podatek_razem"),
         wartosc(r, ostatnia, "cofniete_podatek_niezaplacony_1") + wartosc(r, ostatnia, "cofniete_podatek_niezaplacony_2")
             - wartosc(r, ostatnia, "cofniete_podatek_zaplacony_1") - wartosc(r, ostatnia, "cofniete_podatek_zaplacony_2"));
}

void TVXTCalcDataPITSE::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, QStringLiteral("kom_PITSE_rok"));
    TozsamoscZMastera(r, {pSE("NIP"), QStringLiteral("kom_PITSE_nazwisko"), QStringLiteral("kom_PITSE_imie"),
                          QStringLiteral("kom_PITSE_data_ur")});
    PierwszyRazBezDomyslnych(*this, r);
}

void TVXTCalcDataPITSE::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, QStringLiteral("kom_PITSE_rok"));
}

} // namespace davevo
