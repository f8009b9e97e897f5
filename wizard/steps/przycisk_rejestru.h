#pragma once

// The picture buttons that open a register of persons on the person-choice
// steps: a drawn rounded button with its text, in three looks.

#include <QString>

namespace davevo {

class TVevavuSCPanel;

// The plain look, "press me next" (green) and "change the person chosen".
enum class WygladPrzyciskuRejestru { Zwykly, Zielony, Zmien };

// Gives the button its two pictures (normal, under the mouse) and its look
// as the property "wyglad" ("green", "zmien" or empty).
void UstawPrzyciskRejestru(TVevavuSCPanel* przycisk, const QString& tekst, WygladPrzyciskuRejestru wyglad);

} // namespace davevo
