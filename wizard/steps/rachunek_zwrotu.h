#pragma once

#include <QString>

namespace davevo {

// The account written for a refund: the country code in front of the number
// typed, unless the number already begins with it (the field asks for the
// full number, so a user may type "PL61…").
QString NumerRachunkuZKodem(const QString& kodKraju, const QString& numer);

} // namespace davevo
