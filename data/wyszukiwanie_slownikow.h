#pragma once

// Look-ups between the names and codes of tax offices and countries in the
// dictionary tables of the program's database module (dmBazaDanych).

#include <QString>

namespace davevo {

// The four-digit e-declaration code of the office of that name (trimmed,
// compared exactly); "" when there is none.
QString KodUrzeduSkarbowego(const QString& nazwa);
// The name of the office of that code (trimmed, upper-cased); "" when none.
QString NazwaUrzeduSkarbowego(const QString& kod);
// False for the 21 specialised offices, true otherwise (also when unknown).
bool CzyUrzadNieWyspecjalizowany(const QString& nazwa);
// The two-letter code of the country of that name (trimmed, upper-cased, so
// any letter case matches, Polish letters included); "" when none.
QString SkrotKraju(const QString& nazwa);
// The name of the country of that code (trimmed, upper-cased); "" when none.
QString NazwaKraju(const QString& skrot);

} // namespace davevo
