#include "calc/formularze_osobne.h"

#include "calc/opcje_obliczen.h"
#include "calc/osoba_formularza.h"
#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

namespace davevo {

namespace {

QString d(const char* item) { return QStringLiteral("kom_DSF1_") + QLatin1String(item); }

// The levy is paid in the year after the tax year.
constexpr int RokZaplatyDaniny = 1;

// The income after the deductions may be negative as typed; the form shows
// it from 0, and the base reads what the form shows.
void danina(TVXTReport* r)
{
    SetF(r, d("dochody_po_pomniejszeniach"),
         F(r, d("laczne_dochody")) - F(r, d("skladki_spoleczne")) - F(r, d("kwoty_art_30f_ust_5")));
    SetF(r, d("podstawa_obliczenia_daniny"), Max0(F(r, d("dochody_po_pomniejszeniach")) - ProgDaniny));
    SetF(r, d("danina"), DaninaSolidarnosciowa(F(r, d("podstawa_obliczenia_daniny"))));
    SetF(r, d("nalezna_danina"), Max0(F(r, d("danina")) - F(r, d("podatek_zagranica"))));
}

} // namespace

const TVXTCalcDataDSF1& TVXTCalcDataDSF1::Klasa()
{
    static const TVXTCalcDataDSF1 klasa;
    return klasa;
}

// The filing box is ticked on the first calculation, in every method, unless
// the purposes are left to phrases or the set came from a bulk import.
void TVXTCalcDataDSF1::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    danina(r);
    if (CzyPierwszyRaz(r)) {
        if (!Opcje().opcje().opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow && !Dane().CzyMasowyImport)
            SetB(r, d("cel_1"), true);
        ZakonczPierwszyRaz(r);
    }
}

void TVXTCalcDataDSF1::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    SetI(r, d("rok"), Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")) + RokZaplatyDaniny);
    SetS(r, d("urzad"), Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    TozsamoscZKreatora(r, {d("NIP_PESEL_podatnik"), d("nazwisko_podatnik"), d("imie_podatnik"), d("data_ur_podatnik")},
                       RegulaIdentyfikatora::Zawsze);
    K(r, d("NIP_PESEL_podatnik"))->CellText = EtykietaIdentyfikatora(
        S(r, d("NIP_PESEL_podatnik")), QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s> składającego"),
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> składającego"));
    OsobaDoKomorek(r, QStringLiteral("kom_DSF1_"), AdresPodatnika);
}

} // namespace davevo
