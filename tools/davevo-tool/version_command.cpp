/*
 * Registers the "version" command, which prints the tool's build version and exits 0.
 */
#include "tools/davevo-tool/command.h"

#include <QTextStream>

namespace {
const davevo::tool::ToolCommand versionCommand("version", "version", [](const QStringList&) {
    QTextStream(stdout) << "davevo-tool " << DAVEVO_VERSION << "\n";
    return 0;
});
} // namespace
