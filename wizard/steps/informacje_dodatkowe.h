#pragma once

// The additional-information step of the business returns and what its
// sub-steps read of it: the statements a person ticks there decide which
// exemption amounts they are asked for.

#include "data/deklaracja.h"

namespace davevo {

class TwzfmKreatorKrok;

inline constexpr const char* kRamkaInformacjeDodatkowe = "fmKreatorKrok_InformacjeDodatkowe";
inline constexpr const char* kRamkaDaneDotDzialalnosciZwArt44 = "fmKreatorKrok_DaneDotDzialalnosciZwArt44";
inline constexpr const char* kRamkaWlasnoscIntelektualna = "fmKreatorKrok_WlasnoscIntelektualna";
inline constexpr const char* kRamkaZwolnienieZPodatkuDoch = "fmKreatorKrok_ZwolnienieZPodatkuDoch";

// The statements the sub-steps depend on.
enum class OswiadczenieZwolnienia {
    art44_ust7a,          // used the exemption for those starting a business
    art44_ust7f,          // used it within the last five years and adds it back
    wlasnosc_intelektualna, // declares qualified intellectual-property income
};

// Whether the person ticked the statement on the additional-information
// step of that return (false when that step is not on the list).
bool ZaznaczoneOswiadczenie(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba,
                            OswiadczenieZwolnienia oswiadczenie);

} // namespace davevo
