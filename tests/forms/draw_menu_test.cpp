/*
 * Tests the menu drawer. It checks the vertical gradient helper, the default colour sets, which
 * menus the drawer takes over after Loaded, how items are measured, and how DrawItem paints a
 * selected or disabled item that has a hint. Each test makes its own owner widget and
 * TVevavuDrawMenu. Pixel checks paint into a black QImage through a QPainter and read single
 * pixels back.
 */
#include "forms/look.h"
#include "forms/vevavu_draw_menu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

using namespace davevo;

TEST(DrawMenu, VerticalGradientRunsRowByRowAndSkipsOnePixelRectangles)
{
    // The image is 11 rows high, so the gradient from row 0 to row 10 moves a tenth of the way per
    // row: row 1 gets (20,10,5), row 5 gets (100,50,25) and row 10 gets the end colour.
    QImage image(10, 11, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setPen(Qt::green);
        RysujGradientPionowy(p, QRect(0, 0, 10, 11), QColor(0, 0, 0), QColor(200, 100, 50));
        EXPECT_EQ(p.pen().color(), QColor(Qt::green)) << "the pen is restored";
        // This call covers only row 5, one pixel high, in white. Row 5 still holds the first
        // gradient's colour afterwards, which shows this call drew nothing.
        RysujGradientPionowy(p, QRect(0, 5, 10, 1), Qt::white, Qt::white);
    }
    EXPECT_EQ(image.pixelColor(3, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(3, 5), QColor(100, 50, 25)) << "a one-pixel rectangle gets no gradient";
    EXPECT_EQ(image.pixelColor(3, 10), QColor(200, 100, 50));
    // Column 9 shows that each row is filled across the full width, not only at the column checked
    // above.
    EXPECT_EQ(image.pixelColor(9, 1), QColor(20, 10, 5));
}

TEST(DrawMenu, ColourSetsHaveTheirDefaultsAndIgnoreUnknownIndexes)
{
    QWidget owner;
    TVevavuDrawMenu menu(&owner);
    // GetColor gives the packed integer and Color gives the QColor. 15780518 is 0xF0CAA6, and its
    // low byte is red, so it equals QColor(0xA6, 0xCA, 0xF0).
    EXPECT_EQ(menu.GradientColors().GetColor(TVevavuDrawMenuColorsGradient::NormalEnd), 15780518u);
    EXPECT_EQ(menu.GradientColors().Color(TVevavuDrawMenuColorsGradient::NormalEnd), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(menu.TextColors().Color(TVevavuDrawMenuColorsText::Caption), QColor(0, 0, 255));
    EXPECT_EQ(menu.TextColors().Color(TVevavuDrawMenuColorsText::ShortCut), QColor(255, 0, 0));
    EXPECT_EQ(menu.DrawingColors().GetColor(TVevavuDrawMenuColorsDraw::Checked), 10789024u);
    // Index 7 lies outside the drawing colour set. Reading it gives clNone, and SetColor on it is
    // dropped, as the read after it shows.
    EXPECT_EQ(menu.DrawingColors().GetColor(7), kolorySystemowe::clNone);
    menu.DrawingColors().SetColor(7, 0x123456);
    EXPECT_EQ(menu.DrawingColors().GetColor(7), kolorySystemowe::clNone);
}

TEST(DrawMenu, TakesOverMenusOnlyWhenLoadedAndLeavesTheMenuBar)
{
    QMainWindow owner;
    QMenu* file = owner.menuBar()->addMenu(QStringLiteral("Plik"));
    QMenu* sub = file->addMenu(QStringLiteral("Ostatnie"));
    // The popup belongs to the window but is not in the menu bar, so only the mkPopupMenu kind
    // reaches it.
    auto* popup = new QMenu(&owner);
    popup->addAction(QStringLiteral("Kopiuj"));
    TVevavuDrawMenu menus(&owner);
    EXPECT_FALSE(menus.Draws(file));
    menus.SetDrawMenuKind(mkMainMenu);
    EXPECT_FALSE(menus.Draws(file)) << "a new kind set waits for the next load";
    menus.Loaded();
    EXPECT_TRUE(menus.Draws(file));
    EXPECT_TRUE(menus.Draws(sub)) << "items at any depth";
    EXPECT_FALSE(menus.Draws(popup));
    // The check compares widget styles: a taken-over menu ends up with a style that differs from
    // the bar's.
    EXPECT_NE(owner.menuBar()->style(), file->style()) << "the bar keeps the system look";
    menus.SetDrawMenuKind(mkMainMenu | mkPopupMenu);
    menus.Loaded();
    EXPECT_TRUE(menus.Draws(popup));
}

TEST(DrawMenu, ItemWithAHintIsTwoLinesHighAndSeparatorsAreThin)
{
    QWidget owner;
    TVevavuDrawMenu menus(&owner);
    QMenu menu(&owner);
    QAction* plain = menu.addAction(QStringLiteral("Otwórz"));
    QAction* hinted = menu.addAction(QStringLiteral("Otwórz"));
    hinted->setStatusTip(QStringLiteral("Otwiera zapisany zestaw deklaracji z bazy"));
    QAction* separator = menu.addSeparator();
    const QSize one = menus.MeasureItem(&menu, plain);
    const QSize two = menus.MeasureItem(&menu, hinted);
    // The hint adds exactly one line of the menu font to the item's height.
    EXPECT_EQ(two.height() - one.height(), QFontMetrics(menu.font()).height());
    EXPECT_GT(two.width(), one.width()) << "the longer hint widens the item";
    // A separator measures 6 by 3 whatever the menu font is.
    EXPECT_EQ(menus.MeasureItem(&menu, separator), QSize(6, 3));

    QAction* withSub = menu.addMenu(QStringLiteral("Otwórz"))->menuAction();
    // An item that opens a submenu is 15 pixels wider than the same caption without one.
    EXPECT_EQ(menus.MeasureItem(&menu, withSub).width(), one.width() + 15);
    plain->setIcon(QIcon(QPixmap(16, 16)));
    // The icon is set on the plain item, yet the hinted item, which has no icon, grows by 26. The
    // gutter applies to every item in the menu.
    EXPECT_EQ(menus.MeasureItem(&menu, hinted).width(), two.width() + 26) << "a menu with pictures gets a gutter";
}

namespace {

// Paints one item into a black image of the given size, with the item rectangle covering the whole
// image, and returns the image for pixel checks.
QImage rysuj(TVevavuDrawMenu& menus, QMenu& menu, QAction* item, bool selected, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    menus.DrawItem(p, &menu, item, QRect(QPoint(0, 0), size), selected);
    return image;
}

} // namespace

TEST(DrawMenu, DisabledItemIsNeverHighlightedAndHintBandIsReversed)
{
    QWidget owner;
    TVevavuDrawMenu menus(&owner);
    // Packed colours hold red in the low byte. Both normal colours are plain green, so a green
    // pixel shows the unselected look.
    menus.GradientColors().SetColor(TVevavuDrawMenuColorsGradient::SelectedStart, 0x0000FF); // red
    menus.GradientColors().SetColor(TVevavuDrawMenuColorsGradient::SelectedEnd, 0xFF0000);   // blue
    menus.GradientColors().SetColor(TVevavuDrawMenuColorsGradient::NormalStart, 0x00FF00);   // green
    menus.GradientColors().SetColor(TVevavuDrawMenuColorsGradient::NormalEnd, 0x00FF00);
    QMenu menu(&owner);
    QAction* item = menu.addAction(QStringLiteral("A"));
    item->setStatusTip(QStringLiteral("B"));
    const QSize size(120, menus.MeasureItem(&menu, item).height());
    // h is one line of the menu font, the height of the caption band. The hint band fills the rest
    // of the item below it.
    const int h = QFontMetrics(menu.font()).height();

    QImage image = rysuj(menus, menu, item, true, size);
    // Probing 10 pixels from the right keeps clear of the short texts "A" and "B".
    const int x = size.width() - 10;
    EXPECT_GT(image.pixelColor(x, 2).red(), 150) << "the caption band starts at SelectedStart";
    EXPECT_GT(image.pixelColor(x, h + 2).blue(), 150) << "and ends at SelectedEnd";
    EXPECT_GT(image.pixelColor(x, h + 6).blue(), 150) << "the hint band starts again at SelectedEnd";
    EXPECT_GT(image.pixelColor(x, size.height() - 3).red(), 150) << "and runs back to SelectedStart";

    item->setEnabled(false);
    image = rysuj(menus, menu, item, true, size);
    // The item is drawn with selected set to true, yet being disabled it shows the plain green
    // normal gradient.
    EXPECT_EQ(image.pixelColor(x, 3), QColor(0, 255, 0));
}
