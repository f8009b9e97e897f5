/*
 * Starts each built program from the build's bin folder as a child process and checks how it
 * exits. Both programs, started on a temporary program folder with --quit-after-start, must exit
 * 0, and the tool given an unknown command must exit 2 and print text containing "usage".
 */
#include "tests/support/fake_services.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

int runProgram(const QString& name, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(DAVEVO_BINARY_DIR) + QStringLiteral("/bin/") + name, arguments);
    // A run that does not finish within 60 seconds is killed and reports -1, as a crash does.
    if (!process.waitForFinished(60000)) {
        process.kill();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TEST(Programs, BothProgramsStartAndExitCleanly)
{
    davevo::test::TempProgramFolder folder;
    for (const QString& program : {QStringLiteral("davevo"), QStringLiteral("davevomsg")})
        EXPECT_EQ(runProgram(program, {QStringLiteral("--program-dir"), folder.path(), QStringLiteral("--quit-after-start")}), 0)
            << program.toStdString();
}

TEST(Programs, ToolRejectsUnknownCommandWithExitTwo)
{
    QString output;
    EXPECT_EQ(runProgram(QStringLiteral("davevo-tool"), {QStringLiteral("no-such-command")}, &output), 2);
    EXPECT_TRUE(output.contains(QStringLiteral("usage"))) << output.toStdString();
}
