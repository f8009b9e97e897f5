// The built-in layouts with the program's own form cells: every layout
// loads, prepares and exports to PDF through the render tool, which links
// the whole program (this test program itself knows only the engine).

#include "resources/layout_resources.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString tool() { return QString(DAVEVO_BINARY_DIR) + "/bin/davevo-tool"; }

int render(const QString& layout, const QString& out, QString* errors = nullptr)
{
    QProcess p;
    p.start(tool(), {"render", layout, out});
    if (!p.waitForFinished(120000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

} // namespace

TEST(LayoutsWithTheFormCells, EveryLayoutExportsToPdfWithItsPages)
{
    ASSERT_TRUE(QFile::exists(tool())) << "build davevo-tool first";
    QTemporaryDir tmp;
    for (const QString& name : davevo::resources::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString pdf = tmp.filePath(name + ".pdf");
        QString errors;
        ASSERT_EQ(render(name, pdf, &errors), 0) << errors.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        const QByteArray xml = davevo::resources::layoutResource("VXT_" + name);
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  xml.count("<TfrxReportPage "));
    }
}

TEST(LayoutsWithTheFormCells, FirstPagesOfTheMainFormsShowBoxesCaptionsAndFooter)
{
    QTemporaryDir tmp;
    for (const char* name : {"PIT37", "PIT36", "PITO"}) {
        SCOPED_TRACE(name);
        const QString png = tmp.filePath(QString(name) + ".png");
        ASSERT_EQ(render(name, png), 0);
        const QImage img(png);
        ASSERT_FALSE(img.isNull());
        // editable boxes are drawn in the editing green, calculated ones in yellow
        int green = 0, ink = 0, footerInk = 0;
        for (int y = 0; y < img.height(); y += 2) {
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb c = img.pixel(x, y);
                green += qRed(c) == 0xC5 && qGreen(c) == 0xE0 && qBlue(c) == 0xB3;
                const bool dark = qGray(c) < 100;
                ink += dark;
                footerInk += dark && y > img.height() * 0.93;
            }
        }
        EXPECT_GT(green, 5000);
        EXPECT_GT(ink, 5000);
        EXPECT_GT(footerInk, 100);
    }
}
