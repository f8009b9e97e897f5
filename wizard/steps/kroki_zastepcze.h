#pragma once

// Placeholders of the steps of the guided road that are not built yet: each
// holds its step's place under the step's frame name, with a title, a note
// for the user and the controls other steps read of it, and writes nothing
// into the forms. A step built later registers under the same frame name
// and replaces its placeholder; its row below then goes (a test names the
// rows whose step exists).

#include <QString>

#include <span>

namespace davevo {

struct KrokZastepczy {
    const char* ramka; // "fmKreatorKrok_Pit11"
    const char* tytul; // "{n}" stands for the card's ordinal (number + 1)
};

std::span<const KrokZastepczy> KrokiZastepcze();

// Registers the placeholder of every row whose frame name no step has.
void ZarejestrujKrokiZastepcze();

} // namespace davevo
