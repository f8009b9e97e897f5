/*
 * Implements the value cells of a form: text, date, float and money, integer, a check box, a
 * plus/minus box, and a footer. Each value cell turns CellValue into display text, using
 * restricted text for its limit value. Setters mark Modified only when the value changes.
 * exchangeProperties handles the base properties before the class's own. Check cells and the
 * footer also paint themselves, skipping the printed-form decoration when only values are printed.
 */
#include "forms/vxt_typed_cells.h"

#include "platform/report/report_registry.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace davevo {

using report::DrawContext;
using report::PropertyExchange;

// ------------------------------------------------------------------ string

TVXTCellString::TVXTCellString()
    : TVXTCell(ctString)
{
}

QString TVXTCellString::GetValueText() const
{
    // Upper-casing is applied again on display, so a value read from the layout unconverted still
    // shows in capitals.
    return ValueUpperCase ? CellValue.toUpper() : CellValue;
}

void TVXTCellString::SetAsString(const QString& value)
{
    // The comparison happens before upper-casing: with ValueUpperCase, setting "abc" over a stored
    // "ABC" stores "ABC" again and marks the cell modified.
    if (value == CellValue)
        return;
    CellValue = ValueUpperCase ? value.toUpper() : value;
    Modified = true;
}

void TVXTCellString::exchangeProperties(PropertyExchange& ex)
{
    TVXTCell::exchangeProperties(ex);
    ex.string("CellValue", CellValue);
}

// ------------------------------------------------------------------ date

TVXTCellDate::TVXTCellDate()
    : TVXTLimitedCell(ctDate)
{
}

QString TVXTCellDate::formatted(TDate value) const
{
    // An empty format falls back to the short date pattern. The value is a day count turned into a
    // date-time.
    const QString pattern = ValueFormat().isEmpty() ? shortDatePattern() : ValueFormat();
    return formatDateTime(pattern, dateTimeFromDayCount(value));
}

QString TVXTCellDate::GetValueText() const
{
    // Only the whole-day part is tested, so 0.75 still shows empty.
    if (std::trunc(CellValue) == 0)
        return QString();
    return formatted(CellValue);
}

QString TVXTCellDate::GetRestrictedText() const
{
    // Restricted text is formatted even when the value is zero.
    return formatted(RestrictedValue);
}

void TVXTCellDate::exchangeProperties(PropertyExchange& ex)
{
    TVXTLimitedCell::exchangeProperties(ex);
    exchangeValue(ex);
}

// ------------------------------------------------------------------ float

TVXTCellFloat::TVXTCellFloat()
    : TVXTLimitedCell(ctFloat)
{
    // A float cell starts with format ",0.00".
    SetValueFormat(QStringLiteral(",0.00"));
}

QString TVXTCellFloat::formatted(double value) const
{
    // An empty format uses general formatting with a comma argument instead of a pattern.
    if (ValueFormat().isEmpty())
        return formatGeneral(value, QLatin1Char(','));
    return formatFloat(ValueFormat(), value);
}

QString TVXTCellFloat::GetValueText() const
{
    return formatted(CellValue);
}

QString TVXTCellFloat::GetDisplayText() const
{
    if (ValueAlwaysDrawComma) {
        QString text = GetValueText();
        // The text keeps its length: if the formatted zero reads "0,00", it becomes " ,  ".
        if (CellValue == 0 && !ValueShowEmpty) {
            // A zero amount keeps only the decimal comma, so the boxes of a
            // pre-printed form stay empty around it.
            for (QChar& c : text) {
                if (c != QLatin1Char(','))
                    c = QLatin1Char(' ');
            }
        }
        return text;
    }
    // Without the comma option, zero shows empty unless ValueShowEmpty is set.
    return (ValueShowEmpty || CellValue != 0) ? GetValueText() : QString();
}

QString TVXTCellFloat::GetRestrictedText() const
{
    return formatted(RestrictedValue);
}

void TVXTCellFloat::SetAsFloat(double value)
{
    // Compared before rounding: writing 1234.567 twice stores and marks twice.
    storeValue(value, roundToPattern(value, ValueFormat()));
}

void TVXTCellFloat::exchangeProperties(PropertyExchange& ex)
{
    TVXTLimitedCell::exchangeProperties(ex);
    exchangeValue(ex);
    ex.boolean("ValueAlwaysDrawComma", ValueAlwaysDrawComma);
}

TVXTCellMoney::TVXTCellMoney()
{
    // The base constructor runs first with its own control type, then this overwrites it.
    // ClearValues and AssignCellValue therefore treat money exactly like float.
    m_controlType = ctMoney;
}

// ------------------------------------------------------------------ integer

TVXTCellInteger::TVXTCellInteger()
    : TVXTLimitedCell(ctInteger)
{
}

QString TVXTCellInteger::formatted(int value) const
{
    // Integers get no decimals. ThousandSeparator only chooses between patterns ",0" and "0".
    return formatFloat(ThousandSeparator ? QStringLiteral(",0") : QStringLiteral("0"), value);
}

QString TVXTCellInteger::GetValueText() const
{
    // Zero shows empty unless ValueShowEmpty is set, while the restricted value is always
    // formatted.
    if (CellValue == 0 && !ValueShowEmpty)
        return QString();
    return formatted(CellValue);
}

QString TVXTCellInteger::GetRestrictedText() const
{
    return formatted(RestrictedValue);
}

void TVXTCellInteger::exchangeProperties(PropertyExchange& ex)
{
    TVXTLimitedCell::exchangeProperties(ex);
    exchangeValue(ex);
    ex.boolean("ThousandSeparator", ThousandSeparator);
}

// ------------------------------------------------------------------ check cells

TVXTCustomCheckCell::TVXTCustomCheckCell(TVXTCellControlType controlType)
    : TVXTCustomCell(controlType)
{
    // With zero gaps, the label starts right after the box unless the layout sets gaps.
    gapX = 0;
    gapY = 0;
}

void TVXTCustomCheckCell::exchangeCheckProperties(PropertyExchange& ex)
{
    ex.real("CheckSize", CheckSize);
    ex.boolean("CheckShadow", CheckShadow);
    ex.real("CheckOffsetX", CheckOffsetX);
    ex.real("CheckOffsetY", CheckOffsetY);
}

void TVXTCustomCheckCell::UpdateEditControlProps(const DrawContext& context, int xOffset, int)
{
    // Does nothing without an edit control that has a widget. The second offset parameter is
    // ignored.
    if (!EditControl || !EditControl->widget())
        return;
    QWidget* w = EditControl->widget();
    w->setFont(font.toQFontPixels(FontPixels(font.size(), context.scaleY)));
    const Bounds b = bounds(context);
    const int fx = RoundToInt(frame.width * context.scaleX);
    const int fy = RoundToInt(frame.width * context.scaleY);
    // The control is inset by one scaled frame width on the left and top. Its width shrinks by one
    // frame width and its height by two.
    EditControl->SetBounds(b.x + xOffset + fx, b.y + fy, b.dx - fx, b.dy - 2 * fy);
}

void TVXTCustomCheckCell::draw(DrawContext& context)
{
    // The base drawing runs first, so the box and mark are painted over it.
    TVXTCustomCell::draw(context);
    QPainter& p = *context.painter;
    const bool valuesOnly = VXTValuesOnly(context.printing());
    const Bounds b = bounds(context);
    // CheckSize is in centimetres and is scaled separately on each axis, so the box follows the
    // page's aspect.
    const int size = CmToPixels(context.scaleX, CheckSize);
    const int sizeY = CmToPixels(context.scaleY, CheckSize);
    const QRect box(b.x + CmToPixels(context.scaleX, CheckOffsetX), b.y + CmToPixels(context.scaleY, CheckOffsetY),
                    size, sizeY);
    // The box is drawn 2 pixels inside the CheckSize square on every side.
    const QRect inner = box.adjusted(2, 2, -2, -2);

    p.save();
    // When printing only values, the box, shadow and label are skipped, but the mark is still
    // drawn.
    if (!valuesOnly) {
        p.setPen(QPen(QColor(Qt::black), 1));
        if (CheckShadow) {
            p.setBrush(QColor(Qt::black));
            p.drawRect(inner.translated(2, 2).adjusted(0, 0, -1, -1));
            // Two black rectangles offset 2 and 1 pixels down-right, with the white box drawn over
            // them, leave only a shadow edge showing.
            p.drawRect(inner.translated(1, 1).adjusted(0, 0, -1, -1));
        }
        p.setBrush(QColor(Qt::white));
        p.drawRect(inner.adjusted(0, 0, -1, -1));
    }
    p.setPen(QPen(QColor(Qt::black), 2));
    DrawMark(p, inner);
    p.restore();

    if (!valuesOnly) {
        const int fw = b.frameWidth;
        QRect label(b.x + fw, b.y + fw, b.dx - 2 * fw, b.dy - 2 * fw);
        // The label is shifted by the box width and gapX only, not by CheckOffsetX.
        label.setLeft(label.left() + size + CmToPixels(context.scaleX, gapX));
        label.setTop(label.top() + CmToPixels(context.scaleY, gapY));
        DrawLabel(p, label, context.scaleY);
        // The state icon appears only on screen outside preview, at the label's top-right corner.
        if (!context.printing() && !VXTInPreview && CellState != csNormal)
            drawCellStateIcon(p, CellState, QPoint(label.x() + label.width() - kCellStateIconSize, label.y()));
    }
}

TVXTCheckBox::TVXTCheckBox()
    : TVXTCustomCheckCell(ctCheckBox)
{
}

void TVXTCheckBox::SetAsBoolean(bool value)
{
    if (value == CellValue)
        return;
    CellValue = value;
    Modified = true;
}

void TVXTCheckBox::DrawMark(QPainter& p, const QRect& box) const
{
    // An unchecked box draws nothing; a checked one gets two crossing diagonals.
    if (!CellValue)
        return;
    const int left = box.x(), top = box.y();
    const int right = box.x() + box.width(), bottom = box.y() + box.height();
    p.drawLine(left + 1, top + 1, right - 1, bottom - 1);
    p.drawLine(right - 1, top, left, bottom - 1);
}

void TVXTCheckBox::exchangeProperties(PropertyExchange& ex)
{
    // A check box takes its properties from TVXTCustomCell, not TVXTCell, and its value is stored
    // as a boolean.
    TVXTCustomCell::exchangeProperties(ex);
    ex.boolean("CellValue", CellValue);
    exchangeCheckProperties(ex);
    ex.integer("RadioGroup", RadioGroup);
    ex.string("ValueCheckText", ValueCheckText);
    ex.string("ValueUncheckText", ValueUncheckText);
}

TVXTPlusMinusCheckBox::TVXTPlusMinusCheckBox()
    : TVXTCustomCheckCell(ctPlusMinusCheckBox)
{
}

QString TVXTPlusMinusCheckBox::GetValueText() const
{
    // Value 1 is plus, 2 is minus, and any other value shows the unchecked text.
    if (CellValue == 1)
        return ValuePlusText;
    if (CellValue == 2)
        return ValueMinusText;
    return ValueUncheckText;
}

void TVXTPlusMinusCheckBox::SetAsInteger(int value)
{
    if (value == CellValue)
        return;
    CellValue = value;
    Modified = true;
}

void TVXTPlusMinusCheckBox::DrawMark(QPainter& p, const QRect& box) const
{
    // Other values draw no mark. Both 1 and 2 draw the horizontal bar, and only 1 adds the
    // vertical one.
    if (CellValue != 1 && CellValue != 2)
        return;
    const int left = box.x(), top = box.y();
    const int right = box.x() + box.width(), bottom = box.y() + box.height();
    const int midY = (top + bottom) / 2, midX = (left + right) / 2;
    p.drawLine(left + 1, midY, right - 1, midY);
    if (CellValue == 1)
        p.drawLine(midX, top + 1, midX, bottom - 1);
}

void TVXTPlusMinusCheckBox::exchangeProperties(PropertyExchange& ex)
{
    TVXTCustomCell::exchangeProperties(ex);
    ex.integer("CellValue", CellValue);
    exchangeCheckProperties(ex);
    ex.string("ValuePlusText", ValuePlusText);
    ex.string("ValueMinusText", ValueMinusText);
    ex.string("ValueUncheckText", ValueUncheckText);
}

// ------------------------------------------------------------------ footer

TVXTFooterCell::TVXTFooterCell()
    : TVXTCustomCell(ctNone)
{
}

void TVXTFooterCell::exchangeProperties(PropertyExchange& ex)
{
    TVXTCustomCell::exchangeProperties(ex);
    ex.string("ReportName", ReportName);
    ex.integer("ReportVersion", ReportVersion);
    ex.integer("ReportPage", ReportPage);
    ex.integer("ReportPagesCount", ReportPagesCount);
    ex.integer("SizeName", SizeName);
    ex.integer("SizeVersion", SizeVersion);
    ex.integer("SizePage", SizePage);
    ex.integer("SizePagesCount", SizePagesCount);
}

void TVXTFooterCell::draw(DrawContext& context)
{
    TVXTCustomCell::draw(context);
    // When only values are printed, nothing beyond the base drawing appears.
    if (VXTValuesOnly(context.printing()))
        return;
    QPainter& p = *context.painter;
    const Bounds b = bounds(context);
    const double scale = context.scaleY;
    const int fw = b.frameWidth;
    const QRect r(b.x + fw, b.y + fw, b.dx - 2 * fw, b.dy - 2 * fw);
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    // The right third holds the page number. A 300-pixel-wide box splits at right - 100.
    const int split = right - r.width() / 3;

    p.save();
    p.setPen(QPen(QColor(Qt::black), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawLine(split, r.y(), split, bottom - 1);

    // The small texts sit on a baseline raised 0.05 cm above the bottom edge.
    const int raisedBottom = bottom - CmToPixels(scale, 0.05);
    auto fontOf = [&](int points) { return font.toQFontPixels(FontPixels(points, scale)); };
    // Two texts centred together: the first vertically centred, the second
    // right after it on the raised bottom.
    auto drawPair = [&](int left, int width, const QString& big, int bigSize, const QString& small, int smallSize) {
        const QFont bigFont = fontOf(bigSize);
        const QFont smallFont = fontOf(smallSize);
        const QFontMetrics bm(bigFont, p.device());
        const QFontMetrics sm(smallFont, p.device());
        const int total = bm.horizontalAdvance(big) + sm.horizontalAdvance(small);
        // The pair is centred as one run. If it is wider than the region, x moves left of it, and
        // TextDontClip still draws the overflow.
        int x = left + (width - total) / 2;
        p.setFont(bigFont);
        p.drawText(QRect(x, r.y(), bm.horizontalAdvance(big) + 1, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, big);
        x += bm.horizontalAdvance(big);
        p.setFont(smallFont);
        p.drawText(QRect(x, raisedBottom - sm.height(), sm.horizontalAdvance(small) + 1, sm.height()),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, small);
    };
    // For example, "PIT/D" with "(3)" fills the left part, and "2" with "/5" fills the right part.
    drawPair(r.x(), split - r.x(), ReportName, SizeName, QStringLiteral("(%1)").arg(ReportVersion), SizeVersion);
    drawPair(split, right - split, QString::number(ReportPage), SizePage,
             QStringLiteral("/%1").arg(ReportPagesCount), SizePagesCount);
    p.restore();
}

} // namespace davevo
