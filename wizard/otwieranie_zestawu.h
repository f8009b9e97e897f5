#pragma once

// Opening a saved declaration set on a new wizard window: the one sequence
// the main window's open command and the headless tool share.
//
// 1. Every possible report identity counts as initialised, so rebuilding the
//    reports applies no first-time defaults.
// 2. The window is made; with its loading flag set: the document is read (`wczytaj`),
//    the payer form kind is taken from "pit_pracodawcy", the method is set
//    (which seeds the steps), the window is embedded (`osadz`), the step list
//    rebuilds itself, the window shows and starts; the flag is cleared.
// 3. Only the loaded reports and attachments count as initialised; each is
//    loaded and then calculated, in list order.
// Then (PoOtwarciuZestawu) the wizard tab is named by method and a guided set
// rebuilds the steps after the current one.

#include "data/deklaracja.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace davevo {

class OknoKreatora;
class TDeklaracjeLista;

// `utworz` makes the new window (after step 1); false (and nothing after it
// runs) when it makes none or `wczytaj` fails.
bool OtworzZestawWOknie(const std::function<OknoKreatora*()>& utworz, QStringList& deklaracjeZainicjowane,
                        const std::function<bool(OknoKreatora&)>& wczytaj, const std::function<void()>& osadz);

void PoOtwarciuZestawu(OknoKreatora& okno);

// The frame names of the steps the document has nodes of that no class is
// registered for (a set written by another version of the program).
QStringList KrokiNiezbudowane(const QString& tekstDokumentu);

// Every cell of every report of the set as "REPORT<TAB>CELL<TAB>VALUE", the
// report named as printed, ":M" for the spouse's, ":N" for copy N, and an
// attachment of a main report after the first prefixed with its main
// report's name and ">" ("PIT-38:M>PIT/ZG:1").
QStringList KomorkiZestawu(const TDeklaracjeLista& lista);

} // namespace davevo
