/*
 * Fills the PIT/OP attachment, which names the public-benefit organisation. LoadData sets the
 * year, the tax office and the taxpayer's identity, then sets the organisation defaults once.
 * CalcData fills the purpose after the KRS number is edited. PrintReport clears an unchosen
 * organisation before printing.
 */
#include "calc/formularze_osobne.h"

#include "calc/opcje_obliczen.h"
#include "calc/opp_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "calc/zalacznik_wspolne.h"

namespace davevo {

namespace {

// Builds a form cell name from its item, e.g. "krs" gives "kom_pitOP_krs".
QString op(const char* item) { return QStringLiteral("kom_pitOP_") + QLatin1String(item); }

// Holds the KRS cell, the consent box and the purpose cell.
const KomorkiOPP OPP_OP{op("krs"), QStringLiteral("cb_pitOP_zgoda"), op("cel")};

// A number never chosen prints as no organisation at all.
const QString BrakKRS = QStringLiteral("0000000000");

} // namespace

const TVXTCalcDataPITOP& TVXTCalcDataPITOP::Klasa()
{
    static const TVXTCalcDataPITOP klasa;
    return klasa;
}

void TVXTCalcDataPITOP::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // The base calculation runs first, and only then is the purpose filled from the KRS.
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP_OP.krs))
        UstawCelOPP(K(r, OPP_OP.cel), S(r, OPP_OP.krs));
}

void TVXTCalcDataPITOP::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, op("rok"));
    SetS(r, op("urzad"), Globalne().GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    TozsamoscZKreatora(r, {op("NIP_PESEL_podatnik"), op("nazwisko_podatnik"), op("imie_podatnik"), op("data_ur_podatnik")},
                       RegulaIdentyfikatora::ZawszeZEtykieta);
    // Defaults are set only under the active method, and the first run is closed in either case,
    // so later loads keep what the user chose.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna)
            DomyslneOPP(r, OPP_OP);
        ZakonczPierwszyRaz(r);
    }
    EdytowalnoscOPP(r, OPP_OP);
}

void TVXTCalcDataPITOP::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, op("rok"));
    const QString krs = S(r, OPP_OP.krs);
    // Clears the KRS, the purpose and the consent together.
    if (krs.isEmpty() || krs == BrakKRS) {
        SetS(r, OPP_OP.krs, QString());
        SetS(r, OPP_OP.cel, QString());
        SetB(r, OPP_OP.zgoda, false);
    }
    if (Opcje().opcje().opcje_oppCzyMorowyWyborKRS)
        PrzywrocKolorKRS(r, OPP_OP);
}

} // namespace davevo
