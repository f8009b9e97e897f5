#include "resources/layout_resources.h"
#include "shell/printing/frm_druk_deklaracja.h"
#include "shell/printing/frm_druk_duplex.h"
#include "shell/printing/frm_druk_podglad.h"
#include "tests/shell/printing/druk_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>
#include <QImage>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::raportStron;
using davevo::test::SrodowiskoDruku;

namespace {

// The window as drawn; kept as a PNG when DAVEVO_PNG_DIR names a folder.
QImage obraz(QWidget& okno, const QString& nazwa)
{
    okno.show();
    QApplication::processEvents();
    const QImage img = okno.grab().toImage();
    const QString folder = qEnvironmentVariable("DAVEVO_PNG_DIR");
    if (!folder.isEmpty())
        img.save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
    okno.hide();
    return img;
}

} // namespace

TEST(PrintWindowsDrawn, DeclarationDialogShowsItsTitleBarGroupsAndStrip)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 3, QStringLiteral("PIT-37"));
    auto b = raportStron(QStringLiteral("B"), 2, QStringLiteral("PIT/O"));
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*a);
    dlg.DodajRaport(*b);
    dlg.FormShow();
    const QImage img = obraz(dlg, QStringLiteral("frmDrukDeklaracja"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0x37, 0x82, 0xBF)); // title bar
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() - 10), QColor(0xD5, 0xE1, 0xED)); // button strip
    // Groups shown: paper kind and quality side by side, then the margins;
    // the paper-size panel and the rest stay hidden.
    EXPECT_FALSE(dlg.pnlRodzajDruku->isHidden());
    EXPECT_TRUE(dlg.pnlFormatPapieru->isHidden());
    EXPECT_FALSE(dlg.gbMarginesy->isHidden());
    EXPECT_TRUE(dlg.gbMarginesyOprawa->isHidden());
    EXPECT_TRUE(dlg.gbKomentarz->isHidden());
    EXPECT_FALSE(dlg.btnPDF->isHidden());
}

TEST(PrintWindowsDrawn, TwoSidedWindowAndPreview)
{
    SrodowiskoDruku env;
    TfrmDrukDuplex okno;
    okno.FormShow();
    const QImage img = obraz(okno, QStringLiteral("frmDrukDuplex"));
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0x37, 0x82, 0xBF));

    TVXTReport pit37;
    pit37.SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT37"))));
    pit37.GetCell(QStringLiteral("kom_pit37_nazwisko_podatnik"))->SetAsString(QStringLiteral("KOWALSKI"));
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(pit37);
    dlg.FormShow();
    env.fakes.modal.handlers[QStringLiteral("frmDrukPodglad")] = [](QDialog& d) {
        auto& p = static_cast<TfrmDrukPodglad&>(d);
        p.resize(900, 700);
        p.show();
        QApplication::processEvents();
        p.btnZoomWholePage->click();
        const QImage podglad = obraz(p, QStringLiteral("frmDrukPodglad"));
        // The page is drawn on white paper in the middle of the view.
        const QPoint srodek = p.frxPodglad->mapTo(&p, p.frxPodglad->rect().center());
        EXPECT_EQ(podglad.pixelColor(srodek.x(), srodek.y() - 40), QColor(Qt::white));
        // The navigator lists the form's pages with their sections.
        EXPECT_EQ(p.outline->topLevelItemCount(), 5);
        EXPECT_EQ(p.outline->topLevelItem(0)->text(0), QStringLiteral("Strona 1"));
        return 0;
    };
    dlg.actPodglad->trigger();
}
