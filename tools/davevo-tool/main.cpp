/*
 * Dispatches the tool's command line to one registered command. Any program-folder option is
 * dropped, the first remaining word is looked up in commands(), and that entry's run gets the rest
 * of the arguments. A missing or unknown command prints every command's usage and exits 2.
 */
#include "tools/davevo-tool/command.h"

#include "platform/shell/program_folder.h"

#include <QApplication>
#include <QTextStream>

namespace davevo::tool {
// A function-local static is built on its first call, so it exists even when reached from another
// file's static initializers.
std::map<std::string, CommandInfo>& commands()
{
    static std::map<std::string, CommandInfo> all;
    return all;
}
} // namespace davevo::tool

static int usage()
{
    QTextStream err(stderr);
    err << "usage: davevo-tool COMMAND [ARGS]\n";
    // std::map is ordered by key, so the usage lines come out sorted by command name.
    for (const auto& [name, info] : davevo::tool::commands())
        err << "  " << QString::fromStdString(info.usage) << "\n";
    return 2;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The folder is read from the full argument list, before the option is removed below.
    davevo::ProgramFolder::initFromCommandLine(QApplication::arguments());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // The program-folder option belongs to every command.
    for (int i = 0; i < arguments.size(); ++i) {
        // Only the first program-folder option is removed; a trailing "--program-dir" with no
        // value is left in place and is then taken as the command name.
        if (arguments[i] == QStringLiteral("--program-dir") && i + 1 < arguments.size()) {
            arguments.remove(i, 2);
            break;
        }
        if (arguments[i].startsWith(QStringLiteral("--program-dir="))) {
            arguments.remove(i);
            break;
        }
    }
    if (arguments.isEmpty())
        return usage();
    const auto it = davevo::tool::commands().find(arguments.first().toStdString());
    if (it == davevo::tool::commands().end())
        return usage();
    arguments.removeFirst();
    // Any std::exception escaping a command becomes its message and exit code 2.
    try {
        return it->second.run(arguments);
    } catch (const std::exception& e) {
        QTextStream(stderr) << "davevo-tool: " << e.what() << "\n";
        return 2;
    }
}
