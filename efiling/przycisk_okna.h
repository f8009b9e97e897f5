#pragma once

// A picture button with its caption drawn, as the e-filing dialogs use them.

#include "forms/vevavu_button.h"

namespace davevo {

TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const char* nazwa, const QString& napis, int szerokosc);

} // namespace davevo
