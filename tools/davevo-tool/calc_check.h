#pragma once

// The --check of `davevo-tool calc`: the checker over a calculated set.

#include <QTextStream>

namespace davevo {
class ZestawObliczeniowy;
}

namespace davevo::tool {

// Checks the whole set as the check command does and prints every message,
// the summary line last, as "KIND<TAB>TITLE<TAB>TEXT" (KIND "Error", "Info",
// ...; a line break inside a text written "\n"). 1 when errors were found,
// else 0.
int WypiszKomunikatySprawdzacza(ZestawObliczeniowy& zestaw, QTextStream& out);

} // namespace davevo::tool
