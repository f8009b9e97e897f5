/*
 * Defines the program-wide values the header declares; each starts empty.
 */
#include "data/parametry_podatkowe.h"

namespace davevo {

QString WersjaProgramu;
QString WersjaProgramuKrotka;
QString KRSWyrozniony;

} // namespace davevo
