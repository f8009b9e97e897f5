#pragma once

// UtworzEDeklaracje: the one entry point that turns a main form report into
// its stored e-declaration. The writer class is taken from one table by form
// kind (main forms and attachments); writers that land later register there.

#include "edeclaration/edeklaracja.h"

#include <QStringList>

namespace davevo {

class TKreatorDane;

// The writer of a form kind; nullptr when the kind has none.
TEDeklaracjaFactory KlasaEDeklaracji(int rodzaj);
// Registers (or replaces) the writer of a form kind.
void ZarejestrujEDeklaracje(int rodzaj, TEDeklaracjaFactory klasa);

// Writes and stores the e-declaration of a main report. With a silent list
// the store adds its outcome word ("ADD", "EDIT", "EXIST") to the list and
// shows nothing. Attachment kinds and kinds without a writer do nothing.
// Errors of the writer pass to the caller after the writer is freed.
void UtworzEDeklaracje(ReportSource* raport, TKreatorDane* dane, QStringList* cichaLista = nullptr);

} // namespace davevo
