/*
 * Handles the PIT/PM, PIT/NZI, PIT/MIT and PIT/WOT attachments, each through one shared static
 * instance. LoadData calls the base first, then writes the year and the identity cells. PIT/PM and
 * PIT/NZI take the identity from the master; PIT/MIT and PIT/WOT take it from the wizard under
 * their own identifier rules. CalcData numbers or counts the copies and fills the country codes.
 * On PIT/WOT it also totals the soldiers' deductions on the last copy. PrintReport adds the year
 * for printing.
 */
#include "calc/pitpm_calc.h"

#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"

namespace davevo {

namespace {

QString pPM(const char* item) { return QStringLiteral("kom_pitPM_") + QLatin1String(item); }
QString pNZI(const char* item) { return QStringLiteral("kom_pitNZI_") + QLatin1String(item); }
QString pMIT(const char* item) { return QStringLiteral("kom_pitMIT_") + QLatin1String(item); }
QString pWOT(const char* item) { return QStringLiteral("kom_pitWOT_") + QLatin1String(item); }
// Appends the row index, e.g. nr("kom_pitPM_kraj_", 3) gives "kom_pitPM_kraj_3".
QString nr(const QString& komorka, int i) { return komorka + QString::number(i); }

// These are the employer-status boxes that DisableEnableEditCells locks on every copy but the
// first.
const QStringList StatusPracodawcyWOT = {pWOT("podatnik_1_mikro"), pWOT("podatnik_2_maly"),
                                         pWOT("podatnik_3_przedsiebiorca"), pWOT("podatnik_1_inny")};

} // namespace

const TVXTCalcDataPITPM& TVXTCalcDataPITPM::Klasa()
{
    static const TVXTCalcDataPITPM klasa;
    return klasa;
}

void TVXTCalcDataPITPM::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // Each copy shows how many copies the person has.
    SetI(r, pPM("ile_zalocznikow"), LiczbaKopiiOsoby(r));
    // Rows 1 to LimitSkladnikowPITPM each get the code SkrotKraju gives for their country name.
    for (int i = 1; i <= LimitSkladnikowPITPM; ++i)
        SetS(r, nr(pPM("kod_kraj_"), i), SkrotKraju(S(r, nr(pPM("kraj_"), i))));
}

void TVXTCalcDataPITPM::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pPM("rok"));
    TozsamoscZMastera(r, {pPM("NIP_PESEL"), pPM("nazwisko"), pPM("imie"), pPM("data_ur")});
    PierwszyRazBezDomyslnych(*this, r);
}

void TVXTCalcDataPITPM::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pPM("rok"));
}

const TVXTCalcDataPITNZI& TVXTCalcDataPITNZI::Klasa()
{
    static const TVXTCalcDataPITNZI klasa;
    return klasa;
}

void TVXTCalcDataPITNZI::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // ReportNumber counts from zero, so the first copy shows 1.
    SetI(r, pNZI("nr_formularza"), r->ReportNumber + 1);
    SetS(r, pNZI("kod_kraju"), SkrotKraju(S(r, pNZI("kraj"))));
}

void TVXTCalcDataPITNZI::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pNZI("rok"));
    TozsamoscZMastera(r, {pNZI("NIP_PESEL"), pNZI("nazwisko"), pNZI("imie"), pNZI("data_ur")});
    PierwszyRazBezDomyslnych(*this, r);
}

void TVXTCalcDataPITNZI::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pNZI("rok"));
}

const TVXTCalcDataPITMIT& TVXTCalcDataPITMIT::Klasa()
{
    static const TVXTCalcDataPITMIT klasa;
    return klasa;
}

void TVXTCalcDataPITMIT::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetI(r, pMIT("ile_zalocznikow"), LiczbaKopiiOsoby(r));
}

void TVXTCalcDataPITMIT::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, QStringLiteral("kom_pitMit_rok"));
    TozsamoscZKreatora(r, {pMIT("NIP_PESEL_podatnik"), pMIT("nazwisko_podatnik"), pMIT("imie_podatnik"), pMIT("data_ur_podatnik")},
                       RegulaIdentyfikatora::TylkoNIP);
}

void TVXTCalcDataPITMIT::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, QStringLiteral("kom_pitMit_rok"));
}

const TVXTCalcDataPITWOT& TVXTCalcDataPITWOT::Klasa()
{
    static const TVXTCalcDataPITWOT klasa;
    return klasa;
}

void TVXTCalcDataPITWOT::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetI(r, pWOT("nr_zalacznika"), r->ReportNumber + 1);
    // The total stays 0 on every copy but the last one. On the last copy, each soldier row is
    // summed over all the person's copies.
    double razem = 0;
    if (CzyOstatniaKopia(r))
        for (int n = 1; n <= LiczbaZolnierzyNaPitWOT; ++n)
            razem += SumaKopiiOsoby(r, nr(pWOT("zolnierz_odliczenie_"), n));
    SetF(r, pWOT("zolnierze_odliczenie_razem"), razem);
}

void TVXTCalcDataPITWOT::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pWOT("rok"));
    TozsamoscZKreatora(r, {pWOT("NIP"), pWOT("nazwisko"), pWOT("imie"), pWOT("data_ur")}, RegulaIdentyfikatora::Zawsze);
    if (CzyPierwszyRaz(r)) {
        // Only the first copy gets the default tick, since later copies have these boxes locked.
        if (Metoda() == kmAktywna && r->ReportNumber == 0)
            SetB(r, pWOT("podatnik_1_mikro"), true);
        ZakonczPierwszyRaz(r);
    }
    // LoadData reapplies the lock on every load, not only the first.
    DisableEnableEditCells(r);
}

void TVXTCalcDataPITWOT::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    // The employer's status is stated once, on the first copy.
    if (r->ReportNumber != 0)
        for (const QString& c : StatusPracodawcyWOT)
            DisableEditCell(r, c);
}

void TVXTCalcDataPITWOT::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pWOT("rok"));
}

} // namespace davevo
