/*
 * Tests cell painting by drawing single cells into a small white image and counting or comparing
 * pixels. The tests cover the background and frame by cell type and print type, the error icon
 * shown only on screen, values laid out in mask boxes, and check-box marks. drawCell paints one
 * cell for a chosen DrawTarget, place puts the cell at 10,10 with size 200×50 and every frame
 * line, and darkPixels counts dark pixels in a rectangle. Each DrawingStateScope sets a print type
 * for its block only, so the blocks are kept separate.
 */
#include "tests/forms/form_fixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Draws one cell on a white image at scale 1.
QImage drawCell(TVXTCustomCell& cell, report::DrawTarget target)
{
    // 260×80 leaves a margin around the cell, which spans x 10..210 and y 10..60.
    QImage image(260, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::DrawContext context;
    context.painter = &painter;
    context.target = target;
    cell.draw(context);
    painter.end();
    return image;
}

void place(report::View& view)
{
    view.left = 10;
    view.top = 10;
    view.width = 200;
    view.height = 50;
    view.frame.lines = report::FrameAll;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    // QRect's right() and bottom() are inclusive, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A gray below 100 counts text, frame and marks but not light fills; the editable
            // green C5E0B3 has a gray of about 207.
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
        }
    }
    return dark;
}

} // namespace

TEST(CellDrawing, BackgroundAndFrameFollowCellTypeAndPrintType)
{
    TVXTCellMoney cell;
    place(cell);
    cell.CellType = etEditable;
    cell.CellNumber = 12;
    cell.CellText = QStringLiteral("Przychód");
    cell.SetAsFloat(1234.5);

    const QImage screen = drawCell(cell, report::DrawTarget::Screen);
    // (100, 35) lies inside the cell away from text and frame, so it shows the plain background.
    EXPECT_EQ(screen.pixel(100, 35), qRgb(0xC5, 0xE0, 0xB3)) << "editable cells are light green on screen";
    // x = 10 is the cell's left edge, where the frame line is drawn.
    EXPECT_EQ(qGray(screen.pixel(10, 35)), 0) << "the frame is drawn";
    // The top-left strip of the cell holds the number and label text.
    EXPECT_GT(darkPixels(screen, QRect(12, 12, 120, 12)), 20) << "the label is drawn";

    {
        DrawingStateScope economic(false, ptEconomic);
        const QImage printed = drawCell(cell, report::DrawTarget::Printer);
        EXPECT_EQ(printed.pixel(100, 35), qRgb(255, 255, 255)) << "no background in an economic print";
        EXPECT_EQ(qGray(printed.pixel(10, 35)), 0);
    }
    {
        // The frame is set black here so that its absence below comes from the values-only print
        // type, not from its colour.
        cell.color = report::kColorNone;
        cell.frame.color = report::kColorBlack;
        DrawingStateScope values(false, ptValues);
        const QImage printed = drawCell(cell, report::DrawTarget::Printer);
        EXPECT_EQ(darkPixels(printed, QRect(12, 12, 120, 12)), 0) << "no label in a values-only print";
        EXPECT_NE(qGray(printed.pixel(10, 35)), 0) << "no frame in a values-only print";
        // The right part of the cell holds the value.
        EXPECT_GT(darkPixels(printed, QRect(100, 30, 108, 28)), 20) << "the value is printed";
    }
}

TEST(CellDrawing, StateIconOnlyOnScreen)
{
    TVXTCellString cell;
    place(cell);
    cell.CellState = csError;
    cell.ValueHAlign = report::HAlign::Left;
    // Left alignment keeps the value text away from wherever the state icon is drawn.
    const QImage screen = drawCell(cell, report::DrawTarget::Screen);
    int red = 0;
    // Strongly red pixels with little green are counted as the error icon.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (qRed(screen.pixel(x, y)) > 180 && qGreen(screen.pixel(x, y)) < 80)
                ++red;
    EXPECT_GT(red, 10);
    const QImage printed = drawCell(cell, report::DrawTarget::Printer);
    // Printer and Export output are pixel-identical for this cell.
    EXPECT_EQ(printed, drawCell(cell, report::DrawTarget::Export));
    int redPrinted = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x)
            if (qRed(printed.pixel(x, y)) > 180 && qGreen(printed.pixel(x, y)) < 80)
                ++redPrinted;
    EXPECT_EQ(redPrinted, 0);
}

TEST(CellDrawing, MaskedValueFillsTheBoxesSkippingGaps)
{
    TVXTCellString cell;
    place(cell);
    cell.ValueMask = QStringLiteral("__-__");
    cell.ValueHAlign = report::HAlign::Left;
    cell.SetAsString(QStringLiteral("1234"));
    const QImage image = drawCell(cell, report::DrawTarget::Screen);
    // Boxes of 19 px from x = 14 (gap 0.1 cm = 4 px): 14, 33, gap 52..57, 58, 77.
    for (int left : {14, 33, 58, 77})
        EXPECT_GT(darkPixels(image, QRect(left + 4, 30, 11, 25)), 5) << "box at " << left;
    // The last box ends at 77 + 19 = 96, so the strip from 97 must stay empty.
    EXPECT_EQ(darkPixels(image, QRect(97, 30, 60, 20)), 0) << "nothing after the last box";
}

TEST(CellDrawing, MaskedValueHoldingTheSeparatorDrawsItInTheGap)
{
    // Postal codes are kept as typed, "02-515"; the form's mask "__-___"
    // prints the dash between the boxes, so both texts draw the same.
    auto drawn = [](const QString& value) {
        TVXTCellString cell;
        place(cell);
        cell.ValueMask = QStringLiteral("__-___");
        cell.ValueHAlign = report::HAlign::Left;
        cell.SetAsString(value);
        return drawCell(cell, report::DrawTarget::Screen);
    };
    // The dash in the value takes the mask's separator place instead of a box, so the drawing
    // matches the dash-free text.
    const QImage withDash = drawn(QStringLiteral("02-515"));
    EXPECT_EQ(withDash, drawn(QStringLiteral("02515")));
    // With "__-___" the boxes start at 14, 33, 58, 77 and 96, so the sixth digit sits at 96.
    EXPECT_GT(darkPixels(withDash, QRect(96 + 4, 30, 11, 25)), 5) << "the last digit fills the last box";
    // Five characters leave the box at 96 empty, so the images differ.
    EXPECT_NE(withDash, drawn(QStringLiteral("02-51"))) << "a short value leaves the last box empty";
}

TEST(CellDrawing, CheckBoxMarkAndValuesOnlyPrint)
{
    TVXTCheckBox box;
    place(box);
    box.CheckOffsetX = 0.1;
    box.CheckOffsetY = 0.1;
    // The inner rectangle samples the inside of the box at the check offset.
    const QRect inner(16, 16, 11, 11);
    // The empty box's dark pixels are measured first, so only the increase is credited to the
    // mark.
    const int emptyDark = darkPixels(drawCell(box, report::DrawTarget::Screen), inner);
    box.SetAsBoolean(true);
    EXPECT_GT(darkPixels(drawCell(box, report::DrawTarget::Screen), inner), emptyDark + 8) << "a cross in the box";

    DrawingStateScope values(false, ptValues);
    const QImage printed = drawCell(box, report::DrawTarget::Printer);
    EXPECT_GT(darkPixels(printed, inner), 8) << "only the mark is printed";
    // In a values-only print nothing but the mark is drawn: no frame, label or number to the
    // right.
    EXPECT_EQ(darkPixels(printed, QRect(30, 12, 150, 40)), 0);
}
