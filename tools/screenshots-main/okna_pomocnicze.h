#pragma once

#include <QString>

namespace davevo::tools {

// Draws the login, exchange-rate and support mail windows into the folder,
// on a fresh program folder with the default options file; false when a
// picture could not be made.
bool oknaPomocnicze(const QString& folder);

// Draws the 1.5% step with a featured organisation's description, the choice
// among featured organisations and the main window's 1.5% window.
bool okna1Procent(const QString& folder);

} // namespace davevo::tools
