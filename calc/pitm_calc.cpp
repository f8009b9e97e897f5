/*
 * Computes the PIT/M annex column by column. Each column turns the revenue and costs of its two
 * sources into income and loss through DochodIStrata and sums the sources. The result adds the
 * whole first column to the second column taken at UdzialRodzicaPITM, for the income and for the
 * advance alike.
 */
#include "calc/pitm_calc.h"

#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"

namespace davevo {

namespace {

QString pM(const QString& item) { return QStringLiteral("kom_pitM_") + item; }
QString pM(const char* item) { return pM(QLatin1String(item)); }

// One column: the two sources' income and loss and the column's sums. The
// second column's cells carry the suffix "_2".
void kolumna(TVXTReport* r, const QString& s)
{
    // Example: with s equal to "_2", c("inne_koszt") gives kom_pitM_inne_koszt_2; an empty s names
    // the first column.
    auto c = [&s](const char* item) { return pM(QLatin1String(item) + s); };
    DochodIStrata(r, c("prawa_dochod"), c("prawa_strata"), F(r, c("prawa_przychod")), F(r, c("prawa_koszt")));
    DochodIStrata(r, c("inne_dochod"), c("inne_strata"), F(r, c("inne_przychod")), F(r, c("inne_koszt")));
    SetF(r, c("suma_przychod"), F(r, c("prawa_przychod")) + F(r, c("inne_przychod")));
    SetF(r, c("suma_koszt"), F(r, c("prawa_koszt")) + F(r, c("inne_koszt")));
    // Only the sources' income cells enter this sum; the loss cells written by DochodIStrata do
    // not.
    SetF(r, c("suma_dochod"), F(r, c("prawa_dochod")) + F(r, c("inne_dochod")));
    SetF(r, c("suma_zaliczka"), F(r, c("prawa_zaliczka")) + F(r, c("inne_zaliczka")));
}

} // namespace

const TVXTCalcDataPITM& TVXTCalcDataPITM::Klasa()
{
    static const TVXTCalcDataPITM klasa;
    return klasa;
}

void TVXTCalcDataPITM::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // Both columns must be complete before the weighted sums below read them.
    kolumna(r, QString());
    kolumna(r, QStringLiteral("_2"));
    // The halves are kept at their cells' precision: the income in grosze,
    // the advance in whole złoty.
    SetF(r, pM("suma_dochod_2_pol"), F(r, pM("suma_dochod_2")) * UdzialRodzicaPITM);
    SetF(r, pM("suma_zaliczka_2_pol"), F(r, pM("suma_zaliczka_2")) * UdzialRodzicaPITM);
    SetF(r, pM("dochod"), F(r, pM("suma_dochod")) + F(r, pM("suma_dochod_2_pol")));
    SetF(r, pM("zaliczka"), F(r, pM("suma_zaliczka")) + F(r, pM("suma_zaliczka_2_pol")));
}

void TVXTCalcDataPITM::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pM("rok"));
    TozsamoscZKreatora(r, {pM("NIP_PESEL_podatnik"), pM("nazwisko_podatnik"), pM("imie_podatnik"), pM("data_ur_podatnik")},
                       RegulaIdentyfikatora::ZawszeZEtykieta);
}

void TVXTCalcDataPITM::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pM("rok"));
}

} // namespace davevo
