/*
 * Computes the PIT/D annex. The interest is first capped by what the master's income leaves. Each
 * of three amounts then goes through podzial, which bounds its PIT-28 part, derives the PIT-36/37
 * part as the rest, and splits each part between taxpayer and spouse. ogolem_odliczenia and
 * razem_odliczenia_od_podatku are written just before their own podzial reads them, so the order
 * of steps in CalcData must stay. The master's name decides which spouse cells may be edited.
 */
#include "calc/pitd_calc.h"

#include "calc/pito_calc.h"
#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"

namespace davevo {

namespace {

QString pD(const char* item) { return QStringLiteral("kom_pitD_") + QLatin1String(item); }

// Acts only when EdytowanaWGrupie returns a cell of the group for this edit; limitWlasny and flaga
// pass to RozdzielLimit unchanged.
void rozdziel(TVXTReport* r, TVXTCustomCell* ACell, const QStringList& grupa, double limit, double limitWlasny = 0,
              bool flaga = false)
{
    if (TVXTCustomCell* c = EdytowanaWGrupie(r, ACell, grupa))
        RozdzielLimit(r, c, c->RealAsFloat(), limit, grupa, limitWlasny, flaga);
}

// What the master's income leaves for the interest; nothing for other masters.
std::optional<double> dochodMastera(TVXTReport* m)
{
    auto f = [m](const char* cell) { return F(m, QLatin1String(cell)); };
    const QString nazwa = m->ReportName;
    // Example for PIT-37: incomes 40000 and 30000, contributions 5000 and 4000, and earlier PIT/O
    // deductions 1000 and 0 give 35000 + 26000 − 1000 = 60000.
    if (nazwa == QLatin1String("PIT-36"))
        return f("kom_pit36_dochod_po_odliczeniach_strat_podatnik") + f("kom_pit36_dochod_po_odliczeniach_strat_malz")
               - f("kom_pit36_odliczenia_czescb_pito_podatnik") - f("kom_pit36_odliczenia_czescb_pito_malz")
               - f("kom_pit36_dochod_zw_podatnik") - f("kom_pit36_dochod_zw_malz");
    if (nazwa == QLatin1String("PIT-37"))
        return (f("kom_pit37_razem_dochod_podatnik") - f("kom_pit37_ub_spol"))
               + (f("kom_pit37_razem_dochod_malzonek") - f("kom_pit37_ub_spol_malz"))
               - f("kom_pit37_odliczenia_czescb_pito_podatnik") - f("kom_pit37_odliczenia_czescb_pito_malzonek");
    // PIT-28 and PIT-28S read the same two cells.
    if (nazwa == QLatin1String("PIT-28") || nazwa == QLatin1String("PIT-28S"))
        return f("kom_pit28_przy_po_odliczeniach") - f("kom_pit28_odl_czescB_pitO");
    // nullopt tells the caller that this master has no income rule, so the interest is left
    // uncapped.
    return std::nullopt;
}

void odsetkiWGranicachDochodu(TVXTReport* r, TVXTCustomCell* ACell)
{
    TVXTReport* m = r->MasterReport();
    // Returns early when there is no master, or when the master's name is one dochodMastera does
    // not know.
    if (!m || !dochodMastera(m))
        return;
    // The master is recalculated with no edited cell before the limit is read, so the limit comes
    // from its recomputed values.
    m->CalcData(nullptr);
    const double limit = *dochodMastera(m);
    const QStringList grupa{pD("kwota_odsetek")};
    TVXTCustomCell* biezacaKomorka = nullptr;
    // A full pass, or an edit not made on screen, caps the interest cell itself; an on-screen edit
    // caps it only when that cell was the one edited, and any other edit leaves it alone.
    if (!ACell || !TVXTCalcDataBaza::CzyEdytowanyNaEkranie(r))
        biezacaKomorka = r->GetCell(grupa.first());
    else if (ACell->name() == grupa.first())
        biezacaKomorka = ACell;
    if (biezacaKomorka)
        RozdzielLimit(r, biezacaKomorka, biezacaKomorka->RealAsFloat(), limit, grupa, 0, false);
}

// An amount, its PIT-28 part bounded by it, the rest for PIT-36/37, and each
// part shared between the persons.
void podzial(TVXTReport* r, TVXTCustomCell* ACell, const char* kwota, const char* czesc28, const char* czesc3637,
             const QStringList& osoby28, const QStringList& osoby3637)
{
    // Example: an amount of 1000 with 400 typed in the PIT-28 part. The part is bounded by 1000,
    // the PIT-36/37 part is set to 600, and then the persons' PIT-28 cells share 400 and their
    // PIT-36/37 cells share 600. The rest is written after the first cap, so it reflects the
    // bounded value.
    rozdziel(r, ACell, {pD(czesc28)}, F(r, pD(kwota)));
    SetF(r, pD(czesc3637), F(r, pD(kwota)) - F(r, pD(czesc28)));
    rozdziel(r, ACell, osoby28, F(r, pD(czesc28)));
    rozdziel(r, ACell, osoby3637, F(r, pD(czesc3637)));
}

// The spouse cells that DisableEnableEditCells opens or closes together.
const QStringList KomorkiMalzonka = {pD("odliczenie_przychodu_malzonek_pit28"), pD("odliczenie_przychodu_malzonek_pit36_37"),
                                     pD("odliczenie_przychodu_malzonek_pit28_1"), pD("odliczenie_przychodu_malzonek_pit36_37_1"),
                                     pD("odliczenie_podatku_malzonek_pit28"), pD("odliczenie_podatku_malzonek_pit36_37")};

} // namespace

const TVXTCalcDataPITD& TVXTCalcDataPITD::Klasa()
{
    static const TVXTCalcDataPITD klasa;
    return klasa;
}

void TVXTCalcDataPITD::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    odsetkiWGranicachDochodu(r, ACell);
    podzial(r, ACell, "kwota_odsetek", "kwota_odsetek_pit28", "kwota_odsetek_pit36_37",
            {pD("odliczenie_przychodu_podatnik_pit28"), pD("odliczenie_przychodu_malzonek_pit28")},
            {pD("odliczenie_przychodu_podatnik_pit36_37"), pD("odliczenie_przychodu_malzonek_pit36_37")});
    // The total of acquired rights must be written before the podzial that reads it.
    SetF(r, pD("ogolem_odliczenia"), F(r, pD("prawa_nabyte_kwota1")) + F(r, pD("prawa_nabyte_kwota2")));
    podzial(r, ACell, "ogolem_odliczenia", "ogolem_odliczenia_pit28", "ogolem_odliczenia_pit36_37",
            {pD("odliczenie_przychodu_podatnik_pit28_1"), pD("odliczenie_przychodu_malzonek_pit28_1")},
            {pD("odliczenie_przychodu_podatnik_pit36_37_1"), pD("odliczenie_przychodu_malzonek_pit36_37_1")});
    // Savings are capped with BezLimitu as the group limit and LimitOszczednosciPITD as their own
    // limit before they enter the tax total.
    rozdziel(r, ACell, {pD("oszczednosci_kwota")}, BezLimitu, LimitOszczednosciPITD, true);
    SetF(r, pD("razem_odliczenia_od_podatku"), F(r, pD("oszczednosci_kwota")) + F(r, pD("odliczenia_lata_ub")));
    podzial(r, ACell, "razem_odliczenia_od_podatku", "razem_odliczenia_od_podatku_pit28",
            "razem_odliczenia_od_podatku_pit36_37",
            {pD("odliczenie_podatku_podatnik_pit28"), pD("odliczenie_podatku_malzonek_pit28")},
            {pD("odliczenie_podatku_podatnik_pit36_37"), pD("odliczenie_podatku_malzonek_pit36_37")});
}

void TVXTCalcDataPITD::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    SetI(r, pD("rok"), Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    TozsamoscOsobZalacznika(r, QStringLiteral("kom_pitD_"));
    // Runs after the identities are loaded, so the spouse cells follow the master at load.
    DisableEnableEditCells(r);
}

void TVXTCalcDataPITD::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    const QString master = NazwaMastera(r);
    // PIT-36 and PIT-37 open the spouse cells only when CzyMalzonek holds, PIT-28 closes them, and
    // any other name, PIT-28S or none included, leaves them open.
    const bool wlaczone = master == QLatin1String("PIT-36") || master == QLatin1String("PIT-37") ? CzyMalzonek()
                          : master == QLatin1String("PIT-28")                                   ? false
                                                                                                 : true;
    for (const QString& c : KomorkiMalzonka)
        wlaczone ? EnableEditCell(r, c) : DisableEditCell(r, c);
}

} // namespace davevo
