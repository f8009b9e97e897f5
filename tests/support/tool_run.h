#pragma once

// Runs one of the built programs (bin/davevo-tool ...) as a script would and
// keeps what it printed.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace davevo::test {

struct WynikProgramu {
    int kod = -1; // -1: it crashed or did not finish
    QString wyjscie;
    QString bledy;
};

inline WynikProgramu uruchomProgram(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// bin/davevo-tool of this build.
inline WynikProgramu uruchomNarzedzie(const QStringList& arguments)
{
    return uruchomProgram(QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool"), arguments);
}

} // namespace davevo::test
