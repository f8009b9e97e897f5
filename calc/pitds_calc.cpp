/*
 * Computes the PIT/DS annex. Every copy derives the signed result of its three own departments
 * and, from the percent share, the person's revenue, costs and result in its three partnerships.
 * The first copy then adds up revenue and costs over the person's copies and turns the difference
 * into either a loss or an income. dzialy runs before the totals, so this copy's shares are
 * current when they are summed.
 */
#include "calc/pitds_calc.h"

#include "calc/zalacznik_wspolne.h"

namespace davevo {

namespace {

// Departments run alone and in partnerships on one copy.
constexpr int DzialyNaKopii = 3;

// Example: pDS("koszt_dspr_sam_", 2) gives kom_pitDS_koszt_dspr_sam_2.
QString pDS(const char* item, int n) { return QStringLiteral("kom_pitDS_") + QLatin1String(item) + QString::number(n); }
QString pDS(const char* item) { return QStringLiteral("kom_pitDS_") + QLatin1String(item); }

// A department's income is signed: a loss is negative.
void dzialy(TVXTReport* r)
{
    for (int n = 1; n <= DzialyNaKopii; ++n)
        SetF(r, pDS("dochodstrata_dspr_sam_", n), F(r, pDS("przychod_dspr_sam_", n)) - F(r, pDS("koszt_dspr_sam_", n)));
    for (int n = 1; n <= DzialyNaKopii; ++n) {
        // The share is typed in percent: 40 gives 0.4, so a partnership revenue of 10000 puts 4000
        // on the person.
        const double udzial = F(r, pDS("udzial_dspr_spo_", n)) / 100;
        SetF(r, pDS("przychod_p_dspr_spo_", n), udzial * F(r, pDS("przychod_l_dspr_spo_", n)));
        SetF(r, pDS("koszt_p_dspr_spo_", n), udzial * F(r, pDS("koszt_l_dspr_spo_", n)));
        // Both the partnership's whole result and the person's part are kept, each signed.
        SetF(r, pDS("dochodstrata_l_dspr_spo_", n), F(r, pDS("przychod_l_dspr_spo_", n)) - F(r, pDS("koszt_l_dspr_spo_", n)));
        SetF(r, pDS("dochodstrata_p_dspr_spo_", n), F(r, pDS("przychod_p_dspr_spo_", n)) - F(r, pDS("koszt_p_dspr_spo_", n)));
    }
}

// The person's revenue or costs over every copy: own departments, then the
// person's parts of the partnerships'.
double lacznie(const TVXTReport* r, const char* sam, const char* spolka)
{
    double suma = 0;
    for (int n = 1; n <= DzialyNaKopii; ++n)
        suma += SumaKopiiOsoby(r, pDS(sam, n));
    for (int n = 1; n <= DzialyNaKopii; ++n)
        suma += SumaKopiiOsoby(r, pDS(spolka, n));
    return suma;
}

void sumyKopii(TVXTReport* r)
{
    SetF(r, pDS("przych_lacznie"), lacznie(r, "przychod_dspr_sam_", "przychod_p_dspr_spo_"));
    SetF(r, pDS("koszt_lacznie"), lacznie(r, "koszt_dspr_sam_", "koszt_p_dspr_spo_"));
    const double przychod = F(r, pDS("przych_lacznie"));
    const double koszt = F(r, pDS("koszt_lacznie"));
    // Only one of the two is non-zero: revenue 100 and costs 130 give a loss of 30 and an income
    // of 0; equal sums give 0 for both.
    SetF(r, pDS("strata_lacznie"), koszt > przychod ? koszt - przychod : 0);
    SetF(r, pDS("dochod_lacznie"), koszt > przychod ? 0 : przychod - koszt);
}

} // namespace

const TVXTCalcDataPITDS& TVXTCalcDataPITDS::Klasa()
{
    static const TVXTCalcDataPITDS klasa;
    return klasa;
}

void TVXTCalcDataPITDS::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetI(r, pDS("ile_zalocznikow"), LiczbaKopiiOsoby(r));
    dzialy(r);
    // Only the copy numbered 0 writes the totals over all copies.
    if (r->ReportNumber == 0)
        sumyKopii(r);
}

void TVXTCalcDataPITDS::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pDS("rok"));
    TozsamoscZMastera(r, {pDS("NIP_podatnik"), pDS("nazwisko_podatnik"), pDS("imie_podatnik"), pDS("data_ur_podatnik")});
    PierwszyRazBezDomyslnych(*this, r);
}

} // namespace davevo
