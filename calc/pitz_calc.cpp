/*
 * Fills two annexes from what the other reports of the same person hold. For PIT/Z, CalcData sums
 * the PIT/B annexes into rows B1 and C1 and works out rows B2 and B3 from their typed revenue and
 * cost. It then sets the PIT/IP qualified income and the typed art. 44 ust. 7a exemption against
 * the loss, and copies the results into the B4 and total rows. For PIT/ZG it fills the country
 * code and totals the art. 27 columns over the income kinds. For both classes LoadData puts in the
 * year and the identity from the wizard, then locks the cells the master return takes no part in;
 * PrintReport may move the year on for the printout.
 */
#include "calc/pitz_calc.h"

#include "calc/pito_calc.h"
#include "calc/zalacznik_wspolne.h"
#include "data/weryfikacja.h"

namespace davevo {

namespace {

// Cell names are the form's prefix plus the item, e.g. pZ("rok") gives kom_pitZ_rok.
QString pZ(const char* item) { return QStringLiteral("kom_pitZ_") + QLatin1String(item); }
QString pZG(const QString& item) { return QStringLiteral("kom_pitZG_") + item; }
QString pZG(const char* item) { return pZG(QLatin1String(item)); }

// Sums one kom_pitB_ column over every PIT/B annex of the same person under the master; without a
// master the sum is 0.
double sumaPITB(const TVXTReport* r, const char* item)
{
    return SumaZalacznikowOsoby(r, QStringLiteral("PIT/B"), QStringLiteral("kom_pitB_") + QLatin1String(item));
}

// True for either name of the flat-rate master, PIT-36L or PIT-36LS, so both lock the same cells.
bool masterPIT36L(const TVXTReport* r)
{
    const QString m = NazwaMastera(r);
    return m == QLatin1String("PIT-36L") || m == QLatin1String("PIT-36LS");
}

const QStringList WierszeB2B3 = {pZ("przych_b2"), pZ("koszt_b2"), pZ("przych_b3"), pZ("koszt_b3")};

// The income kinds of PIT/ZG's art. 27 part in the form's order.
const std::vector<const char*> RodzajeZG = {"praca", "pozarolnicza", "osobista", "prawa_autorskie", "inne"};

// Builds 19 cell names. For each kind it adds the ust. 8, ust. 9 and tax cells, with the business
// kind's revenue cell placed before its three; the three totals come last. E.g. "praca" gives
// kom_pitZG_praca_art27_ust8, kom_pitZG_praca_art27_ust9 and kom_pitZG_praca_podatek.
const QStringList A19 = [] {
    QStringList l;
    for (const char* k : RodzajeZG) {
        const QString rodzaj = QLatin1String(k);
        if (rodzaj == QLatin1String("pozarolnicza"))
            l << pZG("pozarolnicza_art27_ust8_przychod");
        l << pZG(rodzaj + QStringLiteral("_art27_ust8")) << pZG(rodzaj + QStringLiteral("_art27_ust9"))
          << pZG(rodzaj + QStringLiteral("_podatek"));
    }
    return l << pZG("razem_art27_ust8") << pZG("razem_art27_ust9") << pZG("razem_podatek");
}();

// The income and tax cells of one source, e.g. para("pit38") gives kom_pitZG_dochod_pit38 and
// kom_pitZG_podatek_pit38.
QStringList para(const char* zrodlo)
{
    return {pZG(QStringLiteral("dochod_") + QLatin1String(zrodlo)), pZG(QStringLiteral("podatek_") + QLatin1String(zrodlo))};
}

const QStringList ParaPIT36L = para("pit36l");
const QStringList ParaPIT38 = para("pit38");
const QStringList Para30b = para("30b_ust5e_i_5f");
const QStringList ParaPIT39 = para("pit39");

// Adds the named column of the five kinds; the business kind's revenue cell has another column
// name, so it never enters a total.
double sumaRodzajow(const TVXTReport* r, const char* kolumna)
{
    double suma = 0;
    for (const char* k : RodzajeZG)
        suma += F(r, pZG(QLatin1String(k) + QLatin1Char('_') + QLatin1String(kolumna)));
    return suma;
}

void wylacz(TVXTReport* r, std::initializer_list<QStringList> grupy)
{
    for (const QStringList& g : grupy)
        for (const QString& c : g)
            TVXTCalcDataBaza::DisableEditCell(r, c);
}

} // namespace

// One instance, made on the first call and kept for the program's life, so the registry can hold
// its address.
const TVXTCalcDataPITZ& TVXTCalcDataPITZ::Klasa()
{
    static const TVXTCalcDataPITZ klasa;
    return klasa;
}

void TVXTCalcDataPITZ::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // The PIT/B sums are read once and written into both B1 and C1, so the two rows agree after
    // every recalculation.
    const double przychodB = sumaPITB(r, "przychod");
    const double kosztB = sumaPITB(r, "koszt");
    const double dochodB = sumaPITB(r, "dochod");
    const double strataB = sumaPITB(r, "strata");
    SetF(r, pZ("przych_b1"), przychodB);
    SetF(r, pZ("koszt_b1"), kosztB);
    SetF(r, pZ("dochod_b1"), dochodB);
    SetF(r, pZ("strata_b1"), strataB);
    DochodIStrata(r, pZ("dochod_b2"), pZ("strata_b2"), F(r, pZ("przych_b2")), F(r, pZ("koszt_b2")));
    DochodIStrata(r, pZ("dochod_b3"), pZ("strata_b3"), F(r, pZ("przych_b3")), F(r, pZ("koszt_b3")));

    // The qualified intellectual-property income first covers the exempt loss.
    SetF(r, pZ("wlasnosc_intelektualna"),
         SumaZalacznikowOsoby(r, QStringLiteral("PIT/IP"), QStringLiteral("kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a")));
    // Read back from the cell just set. E.g. a B3 loss of 1000 and 300 of qualified income leave a
    // loss of 700 and nothing to add; 1500 of it clears the loss and adds 500 to the B3 income.
    const double ip = F(r, pZ("wlasnosc_intelektualna"));
    SetF(r, pZ("strata_po_zmniejszeniu"), Max0(F(r, pZ("strata_b3")) - ip));
    SetF(r, pZ("dochod_podlegajacy_doliczeniu"), Max0(ip - F(r, pZ("strata_b3"))));
    SetF(r, pZ("dochod_po_doliczeniu"), F(r, pZ("dochod_b3")) + F(r, pZ("dochod_podlegajacy_doliczeniu")));

    // Row B4 gathers the others: revenue and cost from B1, income and loss from B2, the exempt
    // income from B3.
    SetF(r, pZ("przych_b4"), F(r, pZ("przych_b1")));
    SetF(r, pZ("koszt_b4"), F(r, pZ("koszt_b1")));
    SetF(r, pZ("dochod_b4"), F(r, pZ("dochod_b2")));
    SetF(r, pZ("dochod_zwoln_b4"), F(r, pZ("dochod_b3")));
    SetF(r, pZ("strata_b4"), F(r, pZ("strata_b2")));

    SetF(r, pZ("przych_c1"), przychodB);
    SetF(r, pZ("koszt_c1"), kosztB);
    SetF(r, pZ("dochod_c1"), dochodB);
    SetF(r, pZ("strata_c1"), strataB);

    // The art. 44 ust. 7a exemption set against the loss: what it leaves of
    // the loss, or what of it exceeds the loss and is added to the income.
    const double zwolnienie = F(r, pZ("kwota_zwolnienia_art44_ust7a"));
    // E.g. a loss of 1000 and an exemption of 400 leave a loss of 600 and add nothing; an
    // exemption of 1500 leaves no loss and adds 500; equal amounts give 0 to both.
    const double strata = F(r, pZ("strata_c1"));
    SetF(r, pZ("strata"), zwolnienie > strata ? 0 : strata - zwolnienie);
    SetF(r, pZ("dochod_dolicz"), strata > zwolnienie ? 0 : zwolnienie - strata);
    SetF(r, pZ("dochod"), F(r, pZ("dochod_c1")) + F(r, pZ("dochod_dolicz")));

    SetF(r, pZ("przych_lacznie"), F(r, pZ("przych_c1")));
    SetF(r, pZ("koszt_lacznie"), F(r, pZ("koszt_c1")));
    SetF(r, pZ("dochod_lacznie"), F(r, pZ("dochod")));
    // The total loss is derived from the total cost and revenue, not copied: a cost of 5000
    // against revenue of 3000 gives 2000, and revenue above cost gives 0.
    SetF(r, pZ("strata_lacznie"), Max0(F(r, pZ("koszt_lacznie")) - F(r, pZ("przych_lacznie"))));
}

// Order: base load, year, then the identity, where TylkoNIP writes the identifier only when it has
// ten characters; the locks come last.
void TVXTCalcDataPITZ::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pZ("rok"));
    TozsamoscZKreatora(r, {pZ("NIP_podatnik"), pZ("nazwisko_podatnik"), pZ("imie_podatnik"), pZ("data_ur_podatnik")},
                       RegulaIdentyfikatora::TylkoNIP);
    DisableEnableEditCells(r);
}

void TVXTCalcDataPITZ::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    // A PIT-36L return takes the business income as a whole.
    if (masterPIT36L(r))
        wylacz(r, {WierszeB2B3});
}

// Runs for the printout only, replacing the year with the next one when the option asks for it.
void TVXTCalcDataPITZ::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pZ("rok"));
}

const TVXTCalcDataPITZG& TVXTCalcDataPITZG::Klasa()
{
    static const TVXTCalcDataPITZG klasa;
    return klasa;
}

void TVXTCalcDataPITZG::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // The code is derived from the country name on every recalculation, so it follows any change
    // of the name.
    SetS(r, pZG("kod_kraju"), SkrotKraju(S(r, pZG("kraj"))));
    SetF(r, pZG("razem_art27_ust8"), sumaRodzajow(r, "art27_ust8"));
    SetF(r, pZG("razem_art27_ust9"), sumaRodzajow(r, "art27_ust9"));
    SetF(r, pZG("razem_podatek"), sumaRodzajow(r, "podatek"));
}

void TVXTCalcDataPITZG::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pZG("rok"));
    TozsamoscZKreatora(r, {pZG("NIP_PESEL_podatnik"), pZG("nazwisko_podatnik"), pZG("imie_podatnik"), pZG("data_ur_podatnik")},
                       RegulaIdentyfikatora::ZawszeZEtykieta);
    DisableEnableEditCells(r);
}

void TVXTCalcDataPITZG::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    // Each return takes only its own kinds of foreign income.
    const QString m = NazwaMastera(r);
    // PIT-36 keeps the art. 27 part; PIT-36L keeps only its own pair; PIT-38 keeps its pair and
    // the art. 30b pair; PIT-39 keeps its pair. Any other master locks nothing beyond what the
    // base locks.
    if (m == QLatin1String("PIT-36"))
        wylacz(r, {ParaPIT36L, ParaPIT38, Para30b, ParaPIT39});
    else if (masterPIT36L(r))
        wylacz(r, {A19, ParaPIT38, Para30b, ParaPIT39});
    else if (m == QLatin1String("PIT-38"))
        wylacz(r, {A19, ParaPIT36L, ParaPIT39});
    else if (m == QLatin1String("PIT-39"))
        wylacz(r, {A19, ParaPIT36L, ParaPIT38, Para30b});
}

void TVXTCalcDataPITZG::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pZG("rok"));
}

} // namespace davevo
