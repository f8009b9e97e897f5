/*
 * Draws cells that print one character per box. DrawMask paints the cell colour behind the row, a
 * bordered box for each box character of ValueMask and markers on the box edges. DrawValue hands
 * boxText() to the base drawer, and GetMaskWidth and GetMaskLeft tell it where the boxed row lies.
 * A separator character of the mask takes no box; it becomes a tall marker on the left edge of the
 * next box. Subclasses supply the text and store their fields after the base's through
 * exchangeProperties, and a float cell can also draw a comma mark with a description on either
 * side.
 */
#include "forms/vxt_zus_cells.h"

#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace davevo {

using report::PropertyExchange;
using report::kColorNone;

namespace {

// An underscore or a space in the mask stands for a box; any other character is a separator.
bool isBox(QChar c)
{
    return c == QLatin1Char('_') || c == QLatin1Char(' ');
}

// Fills from left/top up to, but not including, right/bottom; nothing is painted when the colour
// converts to an invalid QColor.
void fill(QPainter& p, int left, int top, int right, int bottom, report::ReportColor color)
{
    const QColor c = report::toQColor(color);
    if (c.isValid())
        p.fillRect(QRect(left, top, right - left, bottom - top), c);
}

} // namespace

TVXTZUSCustomCell::TVXTZUSCustomCell(TVXTCellControlType controlType)
    : TVXTCell(controlType)
{
    ValueMask = QStringLiteral("__________");
    ValueCharSpace = 0;
    SetValueFormat(QString());
    gapX = 0;
    gapY = 0;
}

void TVXTZUSCustomCell::exchangeProperties(PropertyExchange& ex)
{
    TVXTCell::exchangeProperties(ex);
    ex.color("CharBorderColor", CharBorderColor);
    ex.color("CharDividerColor", CharDividerColor);
    ex.color("MarkerColor", MarkerColor);
    ex.color("MarkerLargeColor", MarkerLargeColor);
    ex.boolean("LastMarkerVisible", LastMarkerVisible);
}

// Counts only box characters: with a 20-pixel box width the mask "__-__" gives 80, and the
// separator adds nothing.
int TVXTZUSCustomCell::GetMaskWidth(double scale) const
{
    const int w = CmToPixels(scale, ValueCharWidth);
    int width = 0;
    for (QChar c : ValueMask) {
        if (isBox(c))
            width += w;
    }
    return width;
}

int TVXTZUSCustomCell::GetMaskLeft(const QRect& rect, double scale) const
{
    // Right-aligned text starts so that its last character lands in the last box: ten boxes of 20
    // pixels and the text "123" give rect.x() + 200 - 60, the eighth box.
    if (ValueHAlign == report::HAlign::Right) {
        const int w = CmToPixels(scale, ValueCharWidth);
        return rect.x() + GetMaskWidth(scale) - w * static_cast<int>(boxText().size());
    }
    return rect.x();
}

// The text passed in is ignored; boxText() lets a float cell drop its comma before the characters
// are laid into boxes.
void TVXTZUSCustomCell::DrawValue(QPainter& painter, const QRect& rect, double scale, const QString&) const
{
    TVXTCell::DrawValue(painter, rect, scale, boxText());
}

void TVXTZUSCustomCell::DrawMask(QPainter& p, const QRect& rect, double scale) const
{
    if (ValueMask.isEmpty())
        return;
    const int w = CmToPixels(scale, ValueCharWidth);
    const int left = rect.x();
    const int top = rect.y();
    // Borders are drawn at top - 1 and at this bottom, one pixel outside the value rectangle on
    // each side.
    const int bottom = rect.y() + rect.height() + 1;
    const int length = static_cast<int>(ValueMask.size());
    // Saved and restored because the pen and font set here and in DrawBoxMarker would otherwise
    // stay on the painter.
    p.save();
    fill(p, left, top, left + w * length + 1, bottom, color);
    const QRect row(left, top, w * length, bottom - top);
    int x = left;
    int i = 1;
    while (i <= length) {
        const QColor border = report::toQColor(CharBorderColor);
        if (border.isValid()) {
            p.setPen(QPen(border, 1));
            p.drawLine(x, top - 1, x + w, top - 1);
            p.drawLine(x + w, top - 1, x + w, bottom);
            p.drawLine(x + w, bottom, x, bottom);
            // Only the first box gets a left border; every later box shares its left edge with the
            // right border of the box before it.
            if (i == 1)
                p.drawLine(x, bottom, x, top - 1);
        }
        const QColor divider = report::toQColor(CharDividerColor);
        if (i < length && divider.isValid()) {
            p.setPen(QPen(divider, 1));
            p.drawLine(x + w, top - 1, x + w, bottom);
        }
        // Separators are skipped inside DrawBoxMarker, which moves i past them, so the skip takes
        // place only when at least one marker colour is set.
        if (MarkerColor != kColorNone || MarkerLargeColor != kColorNone)
            DrawBoxMarker(p, x, i, row, scale);
        x += w;
        ++i;
    }
    // An extra marker on the right edge of the last box; i is one past the mask, so DrawBoxMarker
    // treats it as a box edge, never as a separator.
    if (LastMarkerVisible && MarkerColor != kColorNone) {
        int past = length + 1;
        DrawBoxMarker(p, x, past, row, scale);
    }
    p.restore();
}

void TVXTZUSCustomCell::DrawBoxMarker(QPainter& p, int x, int& i, const QRect& row, double scale) const
{
    const int top = row.y();
    const int bottom = row.y() + row.height();
    // Marks the left edge x of the box for mask position i, counted from 1. A 30-pixel row at
    // scale 1 gives h3 10 and r 2, so a small marker covers x-2 to x+2 over the lowest third.
    const int h3 = RoundToInt((bottom - top) / 3.0);
    const int r = RoundToInt(2 * scale);
    const int length = static_cast<int>(ValueMask.size());
    // The i <= length test keeps the one-past-the-end call from DrawMask inside the mask. A
    // separator gets a full-height bar and, through the reference, moves the caller's index past
    // itself.
    if (i <= length && !isBox(ValueMask.at(i - 1))) {
        fill(p, x - r, top, x + r, bottom + 1, MarkerLargeColor);
        ++i; // the separator takes no box of its own
        return;
    }
    if (MarkerColor == kColorNone)
        return;
    // At the comma position the upper two thirds take the marker colour and the lowest third is
    // painted over in the cell colour (white when none). A comma glyph 4*h3 pixels high is drawn
    // at x, ending two pixels below the row, and the two descriptions are centred in the boxes
    // left and right of x.
    if (commaPosition() == i) {
        const int w = CmToPixels(scale, ValueCharWidth);
        fill(p, x - r, top, x + r, bottom - h3, MarkerColor);
        fill(p, x - r, bottom - h3, x + r, bottom, color == kColorNone ? report::kColorWhite : color);
        const QColor marker = report::toQColor(MarkerColor);
        p.setPen(marker);
        QFont comma(report::mapFontFamily(QStringLiteral("Times New Roman")));
        comma.setPixelSize(std::max(1, 4 * h3));
        p.setFont(comma);
        const QFontMetrics cm(comma, p.device());
        const int commaBottom = bottom + 2;
        p.drawText(QRect(x - cm.horizontalAdvance(QLatin1Char(',')) / 2, commaBottom - cm.height(),
                         cm.horizontalAdvance(QLatin1Char(',')) + 1, cm.height()),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, QStringLiteral(","));
        QFont desc(report::mapFontFamily(QStringLiteral("Arial")));
        const int h = bottom - top;
        desc.setPixelSize(std::max(1, h - h / 4));
        p.setFont(desc);
        const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine;
        p.drawText(QRect(x - w, top, w, h), flags, descBeforeComma());
        p.drawText(QRect(x, top, w, h), flags, descAfterComma());
        return;
    }
    fill(p, x - r, bottom - h3 + 1, x + r, bottom + 1, MarkerColor);
}

// ------------------------------------------------------------------ string

TVXTZUSCellString::TVXTZUSCellString()
    : TVXTZUSCustomCell(ctString)
{
    ValueHAlign = report::HAlign::Left;
}

void TVXTZUSCellString::SetAsString(const QString& value)
{
    // Upper-cased here when ValueUpperCase is set, and GetValueText upper-cases again on read, so
    // turning the flag on later still shows upper case.
    CellValue = ValueUpperCase ? value.toUpper() : value;
    Modified = true;
}

void TVXTZUSCellString::exchangeProperties(PropertyExchange& ex)
{
    TVXTZUSCustomCell::exchangeProperties(ex);
    ex.string("CellValue", CellValue);
    ex.string("DividersMask", DividersMask);
}

// ------------------------------------------------------------------ date

TVXTZUSCellDate::TVXTZUSCellDate()
    : TVXTZUSValueCell(ctDate)
{
    SetValueFormat(QStringLiteral("dd-mm-yyyy"));
    ValueHAlign = report::HAlign::Left;
}

QString TVXTZUSCellDate::GetValueText() const
{
    // Only the whole-day part is tested, so any value strictly between -1 and 1, such as 0.75,
    // shows empty unless ValueShowEmpty is set.
    if (!ValueShowEmpty && std::trunc(CellValue) == 0)
        return QString();
    const QString pattern = ValueFormat().isEmpty() ? shortDatePattern() : ValueFormat();
    return formatDateTime(pattern, dateTimeFromDayCount(CellValue));
}

void TVXTZUSCellDate::exchangeProperties(PropertyExchange& ex)
{
    TVXTZUSCustomCell::exchangeProperties(ex);
    ex.real("CellValue", CellValue);
}

// ------------------------------------------------------------------ float

TVXTZUSCellFloat::TVXTZUSCellFloat()
    : TVXTZUSValueCell(ctFloat)
{
    SetValueFormat(QStringLiteral("0.00"));
    ValueHAlign = report::HAlign::Right;
}

QString TVXTZUSCellFloat::GetValueText() const
{
    if (!ValueShowEmpty && CellValue == 0)
        return QString();
    if (ValueFormat().isEmpty())
        return formatGeneral(CellValue, QLatin1Char(','));
    return formatFloat(ValueFormat(), CellValue);
}

QString TVXTZUSCellFloat::boxText() const
{
    QString text = GetDisplayText();
    // With ValueDrawComma the comma is drawn as a mark between boxes, so its character is removed:
    // "12,50" fills four boxes as "1250". Only the first comma is removed.
    if (ValueDrawComma) {
        const int at = text.indexOf(QLatin1Char(','));
        if (at >= 0)
            text.remove(at, 1);
    }
    return text;
}

int TVXTZUSCellFloat::commaPosition() const
{
    // The comma mark separates the format's decimals from the whole part:
    // it stands at the left edge of the first decimal box.
    if (!ValueDrawComma || m_formatDecimals <= 0)
        return 0;
    // A mask of ten with two decimals gives 9, so boxes 9 and 10 hold the decimals; the count uses
    // the full mask length, separators included.
    return static_cast<int>(ValueMask.size()) - m_formatDecimals + 1;
}

void TVXTZUSCellFloat::exchangeProperties(PropertyExchange& ex)
{
    TVXTZUSCustomCell::exchangeProperties(ex);
    ex.real("CellValue", CellValue);
    ex.boolean("ValueDrawComma", ValueDrawComma);
    ex.string("DescBeforeComma", DescBeforeComma);
    ex.string("DescAfterComma", DescAfterComma);
}

TVXTZUSCellMoney::TVXTZUSCellMoney()
{
    // The float constructor has already run with ctFloat and the format "0.00"; only the control
    // type and the default descriptions change here.
    m_controlType = ctMoney;
    DescBeforeComma = QStringLiteral("zł");
    DescAfterComma = QStringLiteral("gr");
}

// ------------------------------------------------------------------ integer

TVXTZUSCellInteger::TVXTZUSCellInteger()
    : TVXTZUSValueCell(ctInteger)
{
    ValueHAlign = report::HAlign::Right;
}

QString TVXTZUSCellInteger::GetValueText() const
{
    if (CellValue == 0 && !ValueShowEmpty)
        return QString();
    return formatFloat(ThousandSeparator ? QStringLiteral(",0") : QStringLiteral("0"), CellValue);
}

void TVXTZUSCellInteger::exchangeProperties(PropertyExchange& ex)
{
    TVXTZUSCustomCell::exchangeProperties(ex);
    ex.integer("CellValue", CellValue);
    ex.boolean("ThousandSeparator", ThousandSeparator);
}

} // namespace davevo
