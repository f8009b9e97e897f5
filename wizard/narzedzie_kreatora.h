#pragma once

// `davevo-tool wizard --data ANSWERS.xml [--steps] [--check] [--save SET.xml]`:
// a wizard data document (the saved-set format) opened by the open-set
// sequence on the real wizard window, offscreen, and every cell of every
// report printed as `calc` prints them. --steps prints
// "XMLNazwa<TAB>Stan<TAB>title" per step instead; --check prints the
// checker's messages and exits 1 on errors; --save writes the set's wizard
// data file. Messages of the windows go to the error stream, answered as
// closing their window would. An unreadable document, an unknown method or
// a step that is not built: exit 2 and nothing on the output.

#include <QStringList>
#include <QTextStream>

namespace davevo {

int KomendaKreatora(const QStringList& argumenty, QTextStream& out, QTextStream& err);

} // namespace davevo
