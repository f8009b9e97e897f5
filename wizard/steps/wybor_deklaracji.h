#pragma once

// The form-choice step's answers made from a report list: a set built
// without the step (the headless tool's) opens in the program with the same
// forms, because the step replays its boxes when it is loaded.

namespace davevo {

class TKreatorDane;
class TDeklaracjeLista;

// Writes into the step's node the box of every form and attachment of the
// list (ticked when present, the estate box for an estate variant) and the
// count of every multi-copy attachment (up to its highest copy, at least 1).
void ZapiszWyborDeklaracji(TKreatorDane& dane, const TDeklaracjeLista& lista);

} // namespace davevo
