#pragma once

// Puts the calculation classes into the report list's registry: the base for
// every kind without a class of its own, and each form's class for its kind.
// The program calls this once at start, before the first set is opened.

namespace davevo {

void ZarejestrujKlasyObliczen();

} // namespace davevo
