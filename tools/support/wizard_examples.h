#pragma once

// What the programs that drive the wizard window without a user share (the
// wizard pictures and the wizard benchmark): stand-ins for the seed steps of
// an active-forms set, and the way to its form choice.

#include "wizard/krok_kreatora.h"

#include <span>

namespace davevo {
class TfrmKreator;
}

namespace davevo::tools {

// Registers stand-ins for the two seed steps of an active-forms set under the
// program's frame names: the taxpayer choice, with nothing to answer, and the
// form choice, built from `kontrolkiWyboru`, which makes a PIT-37 with a PIT/O
// when it writes its answers into the set.
void ZarejestrujKrokiAktywnych(std::span<const KontrolkaKroku> kontrolkiWyboru = {});

// Begins an active-forms set on the window and goes on to its form choice.
void PrzejdzDoWyboruDeklaracji(TfrmKreator& okno);

} // namespace davevo::tools
