/*
 * Fills the PIT-DZ statement. Loading copies the year, the tax office, the person's identity with
 * a labelled identifier and the address into the form, and ticks the first filing box once. The
 * calculation numbers the statement, and printing sets the year on the printout.
 */
#include "calc/formularze_osobne.h"

#include "calc/osoba_formularza.h"
#include "calc/zalacznik_wspolne.h"

namespace davevo {

namespace {

QString dz(const char* item) { return QStringLiteral("kom_pitDZ_") + QLatin1String(item); }

} // namespace

const TVXTCalcDataPITDZ& TVXTCalcDataPITDZ::Klasa()
{
    static const TVXTCalcDataPITDZ klasa;
    return klasa;
}

// The statement's number: a PIT-DZ is a main report, so it is always 1.
void TVXTCalcDataPITDZ::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    SetI(r, dz("ile_zalocznikow"), r->ReportNumber + 1);
}

void TVXTCalcDataPITDZ::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, dz("rok"));
    SetS(r, dz("urzad"), Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    TozsamoscZKreatora(r, {dz("NIP_PESEL_podatnik"), dz("nazwisko_podatnik"), dz("imie_podatnik"), dz("data_ur_podatnik")},
                       RegulaIdentyfikatora::ZawszeZEtykieta);
    OsobaDoKomorek(r, QStringLiteral("kom_pitDZ_"), AdresPodatnika);
    // The filing box is ticked only on the first load and never for a bulk import;
    // ZakonczPierwszyRaz runs in both cases.
    if (CzyPierwszyRaz(r)) {
        if (!Dane().CzyMasowyImport)
            SetB(r, dz("cel_1"), true);
        ZakonczPierwszyRaz(r);
    }
}

void TVXTCalcDataPITDZ::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, dz("rok"));
}

} // namespace davevo
