#pragma once

#include <QString>

namespace davevo::tools {

// Draws the login, exchange-rate and support mail windows into the folder,
// on a fresh program folder with the default options file; false when a
// picture could not be made.
bool oknaPomocnicze(const QString& folder);

} // namespace davevo::tools
