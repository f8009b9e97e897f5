// davevo-tool wizard --data ANSWERS.xml [--steps] [--check] [--save SET.xml]
// Opens a wizard data document on the real wizard window, offscreen, and
// prints every cell of every report (see wizard/narzedzie_kreatora.h).

#include "tools/davevo-tool/command.h"

#include "wizard/krok_kreatora.h"
#include "wizard/narzedzie_kreatora.h"

#include <QTextStream>

namespace {

int wizard(const QStringList& arguments)
{
    davevo::ZarejestrujKroki();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return davevo::KomendaKreatora(arguments, out, err);
}

const davevo::tool::ToolCommand wizardCommand("wizard", "wizard --data ANSWERS.xml [--steps] [--check] [--save SET.xml]",
                                              wizard);

} // namespace
