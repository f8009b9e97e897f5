#pragma once

// The e-declaration of a calculated declaration set (what `davevo-tool calc
// --xml` writes): the main report's document with its attachments, stored
// through the ordinary store of the open database module and read back as
// the store keeps it.

#include <QString>

namespace davevo {

class ZestawObliczeniowy;

// Writes and stores (silently) the e-declaration of the set's main report
// and returns the stored text. Needs an open database module (dmBazaDanych).
// ZestawError when the main form has no e-declaration or nothing was stored.
QString EDeklaracjaZestawu(ZestawObliczeniowy& zestaw);

} // namespace davevo
