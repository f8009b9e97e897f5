#pragma once

// Opening a saved declaration set on a new wizard window: the one sequence
// the main window's open command and the headless tool share.
//
// 1. Every possible report identity counts as initialised, so rebuilding the
//    reports applies no first-time defaults.
// 2. With the window's loading flag set: the document is read (`wczytaj`),
//    the payer form kind is taken from "pit_pracodawcy", the method is set
//    (which seeds the steps), the window is embedded (`osadz`), the step list
//    rebuilds itself, the window shows and starts; the flag is cleared.
// 3. Only the loaded reports and attachments count as initialised; each is
//    loaded and then calculated, in list order.
// 4. The wizard tab is named by method; a guided set rebuilds the steps after
//    the current one.

#include "data/deklaracja.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace davevo {

class OknoKreatora;
class TDeklaracjeLista;

// False (and nothing after it runs) when `wczytaj` fails.
bool OtworzZestawWOknie(OknoKreatora& okno, QStringList& deklaracjeZainicjowane, const std::function<bool()>& wczytaj,
                        const std::function<void()>& osadz);

// The frame names of the steps the document has nodes of that are not
// registered (the steps not built yet).
QStringList KrokiNiezbudowane(const QString& tekstDokumentu);

// Every cell of every report of the set as "REPORT<TAB>CELL<TAB>VALUE", the
// report named as printed, ":M" for the spouse's, ":N" for copy N, and an
// attachment of a main report after the first prefixed with its main
// report's name and ">" ("PIT-38:M>PIT/ZG:1").
QStringList KomorkiZestawu(const TDeklaracjeLista& lista);

} // namespace davevo
