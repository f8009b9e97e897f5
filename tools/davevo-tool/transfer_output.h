#pragma once

// `calc ... --transfer OUT.pdf`: the bank-transfer form of the set's tax due.

#include <QString>
#include <QStringList>

namespace davevo {
class ZestawObliczeniowy;
}

namespace davevo::tool {

// Writes the transfer form of the set's main report to the file as the
// transfer print dialog prints it, with a fresh program folder's options
// and the program's office dictionary; returns its cells as
// "LAYOUT<TAB>CELL<TAB>VALUE" ("PRZEL_PODATEK_1\tlblKwotaStr1\t**1234,50").
QStringList ZapiszPrzelewZestawu(ZestawObliczeniowy& zestaw, const QString& plik);

} // namespace davevo::tool
