/*
 * Keeps the program folder in one function-local string shared by all the static methods.
 * initFromCommandLine or set fills it, and path fills it with the executable's folder when it is
 * still empty, so file works even before start-up ran.
 */
#include "platform/shell/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace davevo {

namespace {
QString& storedFolder()
{
    static QString folder;
    return folder;
}

// Makes the folder absolute and strips trailing slashes but keeps a lone root. For example,
// "/opt/app//" becomes "/opt/app" and "/" stays "/".
QString normalised(const QString& folder)
{
    QString absolute = QDir(folder).absolutePath();
    while (absolute.size() > 1 && absolute.endsWith(QLatin1Char('/')))
        absolute.chop(1);
    return absolute;
}
} // namespace

QString ProgramFolder::fromArguments(const QStringList& arguments, const QString& environmentValue)
{
    const QString option = QStringLiteral("--program-dir");
    // Starts at 1 to skip the program's own name, and the first matching option wins. A bare
    // "--program-dir" as the last argument has no value, so it is passed over.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // "--program-dir=" yields an empty string, which the caller treats as no choice. The
        // executable's folder is then used, and the environment value is not consulted.
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return environmentValue;
}

void ProgramFolder::initFromCommandLine(const QStringList& arguments)
{
    const QString chosen = fromArguments(arguments, qEnvironmentVariable("DAVEVO_PROGRAM_DIR"));
    if (!chosen.isEmpty()) {
        set(chosen);
        return;
    }
    set(QCoreApplication::applicationDirPath());
}

void ProgramFolder::set(const QString& folder)
{
    storedFolder() = normalised(folder);
}

QString ProgramFolder::path()
{
    if (storedFolder().isEmpty())
        storedFolder() = normalised(QCoreApplication::applicationDirPath());
    return storedFolder();
}

QString ProgramFolder::file(const QString& relativeName)
{
    return path() + QLatin1Char('/') + relativeName;
}

} // namespace davevo
