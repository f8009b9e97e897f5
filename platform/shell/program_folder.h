#pragma once

#include <QString>
#include <QStringList>

namespace davevo {

// The one folder that holds everything kept "beside the program": the options
// files, the database file, help, pictures and working files.
//
// Default: the folder of the executable. Overridden by the environment
// variable DAVEVO_PROGRAM_DIR, and that by the command-line option
// "--program-dir DIR" (or "--program-dir=DIR").
class ProgramFolder {
public:
    // Decides the folder from the command line and the environment. Call once
    // at start-up, after QCoreApplication exists.
    static void initFromCommandLine(const QStringList& arguments);

    // Sets the folder directly (tests use a temporary folder).
    static void set(const QString& folder);

    // The folder, absolute, without a trailing separator.
    static QString path();

    // A file or sub-folder inside the program folder ("opcje.ini", "help/x.html").
    static QString file(const QString& relativeName);

    // The folder named by the command line or environment, empty when neither
    // names one. Exposed for tests of the precedence rule.
    static QString fromArguments(const QStringList& arguments, const QString& environmentValue);
};

} // namespace davevo
