/*
 * Runs the built davevo-tool render command as a separate process and checks its output files and
 * its error exits. It then checks that a registered layout provider supplies built-in layouts.
 * runTool starts the program with the given arguments, waits up to a minute, and returns the exit
 * code together with everything written to standard error.
 */
#include "platform/report/report.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace davevo::report;

namespace {

struct ToolRun {
    int exitCode = -1;
    QString errors;
};

ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool"), QStringList{QStringLiteral("render")} + arguments);
    process.waitForFinished(60000);
    // A process that ends abnormally reports -1, so a crash cannot pass as exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

const QString kLayout = QStringLiteral(DAVEVO_SOURCE_DIR "/tests/platform/report/data/plain_layout.xml");

} // namespace

TEST(RenderTool, draws_a_layout_file_to_pdf_and_one_page_to_png)
{
    ASSERT_FALSE(davevo::test::builtProgram(QStringLiteral("davevo-tool")).isEmpty());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    EXPECT_EQ(runTool({kLayout, pdf}).exitCode, 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with the %PDF- signature.
    EXPECT_TRUE(file.read(5) == "%PDF-");

    EXPECT_EQ(runTool({kLayout, png, QStringLiteral("--page"), QStringLiteral("2")}).exitCode, 0);
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(2246, 1588)) << "the landscape page at twice the screen size";
    EXPECT_EQ(QColor(image.pixel(100, 190)), QColor(255, 255, 0)) << "the yellow row";

    const QString builtIn = dir.filePath(QStringLiteral("pit37.png"));
    EXPECT_EQ(runTool({QStringLiteral("PIT37"), builtIn}).exitCode, 0) << "a built-in layout with its cells";
    // The built-in portrait layout renders at the same doubled scale, with width and height
    // swapped from the landscape page.
    EXPECT_EQ(QImage(builtIn).size(), QSize(1588, 2246));

    const struct {
        QStringList arguments;
        const char* message;
    } errors[] = {
        {{kLayout, png, QStringLiteral("--page"), QStringLiteral("3")}, "2 page(s)"},
        {{QStringLiteral("NO_SUCH_LAYOUT"), png}, "NO_SUCH_LAYOUT"},
        {{kLayout, dir.filePath(QStringLiteral("out.txt"))}, ".pdf or a .png"},
        {{kLayout}, "usage"},
    };
    for (const auto& e : errors) {
        const ToolRun run = runTool(e.arguments);
        EXPECT_EQ(run.exitCode, 2) << e.message;
        EXPECT_TRUE(run.errors.contains(QLatin1String(e.message))) << run.errors.toStdString();
    }
}

TEST(LayoutLibrary, providers_answer_before_the_resources)
{
    // The provider answers only the exact name TESTFORM, so the unknown name and the path-prefixed
    // name both come back empty.
    addLayoutProvider([](const QString& name) -> std::optional<QByteArray> {
        if (name == QLatin1String("TESTFORM"))
            return QByteArray("<TfrxReport/>");
        return std::nullopt;
    });
    EXPECT_EQ(builtInLayout(QStringLiteral("TESTFORM")), QByteArray("<TfrxReport/>"));
    EXPECT_FALSE(builtInLayout(QStringLiteral("NO_SUCH_FORM")).has_value());
    EXPECT_FALSE(builtInLayout(QStringLiteral("../TESTFORM")).has_value());
}
