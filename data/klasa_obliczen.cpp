/*
 * Keeps the registry behind KlasaObliczen: one slot per form kind plus one base class, held in a
 * function-local static so it exists on first use, whenever registration happens. Look-up falls
 * back from the kind's own class to the registered base and then to a shared object whose
 * operations do nothing, so callers meet nullptr only for dNieznana and ordinals outside the
 * kinds.
 */
#include "data/klasa_obliczen.h"

#include <array>

namespace davevo {

TKreatorDane* AktualneDaneKreatora = nullptr;
OnScreenForm* AktualnyEdytor = nullptr;

void TVXTCalcDataKlasa::CreateData(TVXTReport*) const {}
void TVXTCalcDataKlasa::PrintReport(TVXTReport*) const {}
void TVXTCalcDataKlasa::CalcData(TVXTReport*, TVXTCustomCell*) const {}
void TVXTCalcDataKlasa::CalcDataExtended(TVXTReport*, TVXTCustomCell*) const {}
void TVXTCalcDataKlasa::LoadData(TVXTReport*) const {}
void TVXTCalcDataKlasa::SaveData(TVXTReport*) const {}
void TVXTCalcDataKlasa::DisableEnableEditCells(TVXTReport*) const {}

namespace {

struct Rejestr {
    std::array<const TVXTCalcDataKlasa*, LiczbaDeklaracji> klasy{};
    const TVXTCalcDataKlasa* baza = nullptr;
};

Rejestr& rejestr()
{
    static Rejestr r;
    return r;
}

const TVXTCalcDataKlasa& nicNieRobiaca()
{
    static const TVXTCalcDataKlasa klasa;
    return klasa;
}

} // namespace

void RejestrujKlaseObliczen(TDeklaracja ATyp, const TVXTCalcDataKlasa* AKlasa)
{
    // Registrations for dNieznana or out-of-range ordinals are dropped without notice, matching
    // the nullptr KlasaObliczen returns for them.
    if (ATyp > dNieznana && ATyp < LiczbaDeklaracji)
        rejestr().klasy[ATyp] = AKlasa;
}

void RejestrujKlaseBazowa(const TVXTCalcDataKlasa* AKlasa)
{
    rejestr().baza = AKlasa;
}

const TVXTCalcDataKlasa* KlasaObliczen(int ATyp)
{
    if (ATyp <= dNieznana || ATyp >= LiczbaDeklaracji)
        return nullptr;
    if (const TVXTCalcDataKlasa* wlasna = rejestr().klasy[ATyp])
        return wlasna;
    if (rejestr().baza)
        return rejestr().baza;
    return &nicNieRobiaca();
}

} // namespace davevo
