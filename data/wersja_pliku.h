#pragma once

// The version both programs know themselves by (sent to the maker's servers).

#include <QString>

namespace davevo {

// The version of a file formatted with format from its four parts (major,
// minor, release, build): every "%d" takes the next part. An empty file name
// means the running program, whose version is the project version built into
// it ("2025.1.0" gives "2025.1.0.0" with "%d.%d.%d.%d"). Other files carry
// no version information here and give an empty text.
QString WersjaPliku(const QString& nazwaPliku, const QString& format);

} // namespace davevo
