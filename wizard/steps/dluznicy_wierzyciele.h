#pragma once

// The bad-debt relief: the step that counts a person's debtors and creditors
// per return, settlement and kind of activity, and the card of each.

namespace davevo {

class TwzfmKreatorKrok;

inline constexpr const char* kRamkaInformacjeDluznicyWierzyciele = "fmKreatorKrok_InformacjeDluznicyWierzyciele";
inline constexpr const char* kRamkaDaneDluznikaWierzyciela = "fmKreatorKrok_DaneDluznikaWierzyciela";

// Every card of the road summed per person and return into the returns'
// auxiliary correction cells (0 where no card contributes); the ticked
// business cards into the PIT/IP copy 0 of the card's person instead.
void PrzepiszWierzytelnosci(const TwzfmKreatorKrok& krok);

} // namespace davevo
