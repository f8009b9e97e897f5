/*
 * Draws the cells of a report form. The base cell paints background, frame, a numbered label with
 * inline style tags, a raised selection bevel, and places its edit widget. Its typed value
 * accessors all throw EInvalidCast, so a cell holds values only through overrides in subclasses.
 * The value cell calls the base draw first and then adds the value: plain, or laid into a mask of
 * character boxes, with a grey real value beside a smaller restricted one on screen. Property
 * exchange chains to the parent class before adding its own keys.
 */
#include "forms/vxt_cell.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace davevo {

using report::DrawContext;
using report::HAlign;
using report::PropertyExchange;
using report::VAlign;

namespace {

// Rectangles here use exclusive right and bottom edges, as the drawing
// rules are written: a rectangle from (left, top) to (right, bottom).
int rightOf(const QRect& r) { return r.x() + r.width(); }
int bottomOf(const QRect& r) { return r.y() + r.height(); }
// Negative spans clamp to zero. For example, left 50 and right 40 give a width of 0, not -10.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace

// ------------------------------------------------------------------ custom cell

TVXTCustomCell::TVXTCustomCell()
    : TVXTCustomCell(ctNone)
{
}

TVXTCustomCell::TVXTCustomCell(TVXTCellControlType controlType)
    : m_controlType(controlType)
{
    // Label defaults: a 7-point bold font of the cell's own, not taken from its parent, and no
    // expressions.
    allowExpressions = false;
    parentFont = false;
    font.setSize(7);
    font.style = report::FontBold;
}

void TVXTCustomCell::readError(const char* family, const char* type) const
{
    // The message names the value family, the cell and the requested type, e.g. Cannot read Value
    // of "A1" as Float.
    throw EInvalidCast(QStringLiteral("Cannot read %1 of \"%2\" as %3.")
                           .arg(QLatin1String(family), name(), QLatin1String(type)));
}

void TVXTCustomCell::writeError(const char* family, const char* type) const
{
    throw EInvalidCast(QStringLiteral("Cannot write %1 of \"%2\" as %3.")
                           .arg(QLatin1String(family), name(), QLatin1String(type)));
}

// Every typed getter and setter of the base cell throws. Subclasses override just the types they
// store, so a mismatched read fails loudly instead of returning a default.
bool TVXTCustomCell::AsBoolean() const { readError("Value", "Boolean"); }
TDate TVXTCustomCell::AsDate() const { readError("Value", "Date"); }
double TVXTCustomCell::AsFloat() const { readError("Value", "Float"); }
int TVXTCustomCell::AsInteger() const { readError("Value", "Integer"); }
QString TVXTCustomCell::AsString() const { readError("Value", "String"); }
void TVXTCustomCell::SetAsBoolean(bool) { writeError("Value", "Boolean"); }
void TVXTCustomCell::SetAsDate(TDate) { writeError("Value", "Date"); }
void TVXTCustomCell::SetAsFloat(double) { writeError("Value", "Float"); }
void TVXTCustomCell::SetAsInteger(int) { writeError("Value", "Integer"); }
void TVXTCustomCell::SetAsString(const QString&) { writeError("Value", "String"); }

bool TVXTCustomCell::RestrictedAsBoolean() const { readError("Restricted Value", "Boolean"); }
TDate TVXTCustomCell::RestrictedAsDate() const { readError("Restricted Value", "Date"); }
double TVXTCustomCell::RestrictedAsFloat() const { readError("Restricted Value", "Float"); }
int TVXTCustomCell::RestrictedAsInteger() const { readError("Restricted Value", "Integer"); }
QString TVXTCustomCell::RestrictedAsString() const { readError("Restricted Value", "String"); }
void TVXTCustomCell::SetRestrictedAsBoolean(bool) { writeError("Restricted Value", "Boolean"); }
void TVXTCustomCell::SetRestrictedAsDate(TDate) { writeError("Restricted Value", "Date"); }
void TVXTCustomCell::SetRestrictedAsFloat(double) { writeError("Restricted Value", "Float"); }
void TVXTCustomCell::SetRestrictedAsInteger(int) { writeError("Restricted Value", "Integer"); }
void TVXTCustomCell::SetRestrictedAsString(const QString&) { writeError("Restricted Value", "String"); }

bool TVXTCustomCell::RealAsBoolean() const { readError("Real Value", "Boolean"); }
TDate TVXTCustomCell::RealAsDate() const { readError("Real Value", "Date"); }
double TVXTCustomCell::RealAsFloat() const { readError("Real Value", "Float"); }
int TVXTCustomCell::RealAsInteger() const { readError("Real Value", "Integer"); }
QString TVXTCustomCell::RealAsString() const { readError("Real Value", "String"); }

void TVXTCustomCell::exchangeProperties(PropertyExchange& ex)
{
    // Parent properties are exchanged first, then the cell's own under the keys given here.
    MemoView::exchangeProperties(ex);
    ex.enumeration("CellType", CellType, {"etConst", "etEditable", "etCalculated"});
    ex.boolean("CanEdit", CanEdit);
    ex.integer("TabOrder", TabOrder);
    ex.integer("CellNumber", CellNumber);
    ex.string("CellNumberSuffix", CellNumberSuffix);
    ex.string("CellText", CellText);
    ex.strings("CellDescription", CellDescription);
    ex.strings("CellValueExt", CellValueExt);
    ex.boolean("HideValue", HideValue);
    ex.boolean("ForceTransparent", ForceTransparent);
    ex.boolean("Saveable", Saveable);
    ex.enumeration("TypeS", TypeS, {"stOnlyS", "stOnlyNotS", "stBoth"});
    ex.boolean("IsSpouse", IsSpouse);
}

void TVXTCustomCell::assign(const report::ReportComponent& source)
{
    MemoView::assign(source);
    // Selection and state are copied only when the source is also a cell. Other components get
    // just MemoView's assignment.
    if (const auto* cell = dynamic_cast<const TVXTCustomCell*>(&source)) {
        CellState = cell->CellState;
        IsSelected = cell->IsSelected;
    }
}

// Builds the padded number before the label. 12 with no suffix gives " 12. ", 12 with suffix "a"
// gives " 12a ", 0 with suffix "b" gives " b ", and 0 with no suffix gives an empty string.
QString TVXTCustomCell::NumberText() const
{
    QString number;
    if (CellNumber != 0)
        number = QString::number(CellNumber);
    if (!CellNumberSuffix.isEmpty())
        number += CellNumberSuffix;
    else if (CellNumber != 0)
        number += QLatin1Char('.');
    return number.isEmpty() ? QString() : QLatin1Char(' ') + number + QLatin1Char(' ');
}

QFont TVXTCustomCell::labelFont(double scale) const
{
    return font.toQFontPixels(FontPixels(font.size(), scale));
}

// Draws text with inline tags of the form "</s" plus letters B, I, U, S in either case, up to ">".
// Each tag first clears all four styles. So "x</sB>y</s>z" draws x in the incoming font, y bold
// and z plain. Each part is drawn from the current x to the right edge, so a wrapped part
// continues under its own start, and x then moves on by the part's single-line width.
void TVXTCustomCell::DrawMarkupText(QPainter& painter, QRect rect, const QString& text, double) const
{
    static const QString opener = QStringLiteral("</s");
    QFont f = painter.font();
    QString rest = text;
    int left = rect.x();
    const int right = rightOf(rect);
    auto drawPart = [&](const QString& part) {
        if (part.isEmpty())
            return;
        const QRect area = fromEdges(left, rect.y(), right, bottomOf(rect));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, part);
        left += QFontMetrics(painter.font(), painter.device()).horizontalAdvance(part);
    };
    for (int at = rest.indexOf(opener); at >= 0; at = rest.indexOf(opener)) {
        drawPart(rest.left(at));
        rest.remove(0, at + opener.size());
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        // Reads style letters until the first other character. In "</sbu>" both bold and underline
        // are set.
        while (!rest.isEmpty()) {
            const QChar c = rest.at(0).toUpper();
            if (c == QLatin1Char('B'))
                f.setBold(true);
            else if (c == QLatin1Char('I'))
                f.setItalic(true);
            else if (c == QLatin1Char('U'))
                f.setUnderline(true);
            else if (c == QLatin1Char('S'))
                f.setStrikeOut(true);
            else
                break;
            rest.remove(0, 1);
        }
        const int close = rest.indexOf(QLatin1Char('>'));
        // Without a closing ">", everything after the style letters stays in the text and is
        // drawn.
        if (close >= 0)
            rest.remove(0, close + 1);
        // The painter's font is left changed. The caller's save and restore bounds this, but
        // between lines of one label a style opened on one line carries over to the next.
        painter.setFont(f);
    }
    drawPart(rest);
}

void TVXTCustomCell::DrawLabel(QPainter& painter, QRect rect, double scale) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setFont(labelFont(scale));
    const QColor color = report::toQColor(font.color);
    // An invalid label colour falls back to black.
    painter.setPen(color.isValid() ? color : QColor(Qt::black));
    const QFontMetrics metrics(painter.font(), painter.device());

    const QString number = NumberText();
    if (!number.isEmpty()) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, number);
        // The label text starts where the number ends.
        rect.setLeft(rect.left() + metrics.horizontalAdvance(number));
    }
    if (!CellText.contains(QLatin1Char('|'))) {
        DrawMarkupText(painter, rect, CellText, scale);
    } else {
        const QFont start = painter.font();
        for (const QString& line : CellText.split(QLatin1Char('|'))) {
            DrawMarkupText(painter, rect, line, scale);
            // Each "|" line moves down by the height of the label's starting font, not any style
            // it switched to, plus scaled lineSpacing minus 1. Height 12, scale 1 and lineSpacing
            // 2 move it 13 pixels.
            const int lineHeight = QFontMetrics(start, painter.device()).height();
            rect.setTop(rect.top() + lineHeight + RoundToInt(scale * lineSpacing) - 1);
        }
    }
    painter.restore();
}

void TVXTCustomCell::draw(DrawContext& context)
{
    // Colours by print type or by cell type; the layout's colours come back
    // when the report reloads its layout.
    if (context.printing() || VXTInPreview) {
        // These writes change the stored colours, not just this paint: economic printing drops the
        // background, values printing drops background and frame colour.
        if (VXTCurrentPrintType == ptEconomic) {
            color = report::kColorNone;
        } else if (VXTCurrentPrintType == ptValues) {
            color = report::kColorNone;
            frame.color = report::kColorNone;
        }
    } else if (CellType == etEditable || CellType == etCalculated) {
        color = VXTCellTypeColors(CellType);
    }

    // ForceTransparent blanks the background for this paint only. The saved colour is put back
    // once text is drawn.
    const report::ReportColor remembered = color;
    if (ForceTransparent)
        color = report::kColorNone;
    const Bounds b = bounds(context);
    drawBackground(context, b);
    drawFrame(context, b);
    drawText(context, b);
    color = remembered;

    if (IsSelected) {
        QPainter& p = *context.painter;
        p.save();
        // The bevel sits inside the frame: white on top and left, dark grey on bottom and right,
        // with the exclusive edges pulled in by one pixel.
        const QRect r = fromEdges(b.x + b.frameWidth, b.y + b.frameWidth, b.x1, b.y1);
        p.setPen(QColor(Qt::white));
        p.drawLine(r.left(), r.top(), rightOf(r) - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), bottomOf(r) - 1);
        p.setPen(QColor(Qt::darkGray));
        p.drawLine(r.left(), bottomOf(r) - 1, rightOf(r) - 1, bottomOf(r) - 1);
        p.drawLine(rightOf(r) - 1, r.top(), rightOf(r) - 1, bottomOf(r) - 1);
        p.restore();
    }

    // The edit widget is repositioned on every screen paint of an editable cell. It is shown and
    // focused only when the cell has focus and the widget is still hidden.
    if (CellType == etEditable && CanEdit && EditControl && !context.printing()) {
        UpdateEditControlProps(context, 0, 0);
        QWidget* w = EditControl->widget();
        if (HasFocus && w && w->isHidden()) {
            w->show();
            if (w->focusPolicy() != Qt::NoFocus)
                w->setFocus();
        }
    }
}

std::vector<TVXTCustomCell*> TVXTCustomCell::GetCells(const std::vector<report::View*>& objects,
                                                      TVXTCellTypes types, bool sort)
{
    std::vector<TVXTCustomCell*> cells;
    for (report::View* object : objects) {
        auto* cell = dynamic_cast<TVXTCustomCell*>(object);
        if (cell && types.contains(cell->CellType))
            cells.push_back(cell);
    }
    if (sort) {
        // A stable sort keeps cells with equal TabOrder in their original object order.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const TVXTCustomCell* a, const TVXTCustomCell* b) { return a->TabOrder < b->TabOrder; });
    }
    return cells;
}

// ------------------------------------------------------------------ cell

TVXTCell::TVXTCell(TVXTCellControlType controlType)
    : TVXTCustomCell(controlType)
{
    ValueFont.name = QStringLiteral("Courier New");
    ValueFont.setSize(11);
    ValueFont.style = report::FontBold;
    ValueFont.charset = 1;
    // Value font and gaps default here. gapX and gapY are centimetres, converted by CmToPixels
    // when the value rectangle is laid out.
    gapX = 0.1;
    gapY = 0.1;
}

void TVXTCell::SetValueFormat(const QString& format)
{
    m_valueFormat = format;
    // The decimal count shown by the format: digits after its last point.
    const int point = format.lastIndexOf(QLatin1Char('.'));
    m_formatDecimals = 0;
    if (point >= 0) {
        for (int i = point + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
            ++m_formatDecimals;
    }
}

void TVXTCell::exchangeProperties(PropertyExchange& ex)
{
    TVXTCustomCell::exchangeProperties(ex);
    ex.font("ValueFont", ValueFont);
    ex.hAlign("ValueHAlign", ValueHAlign);
    ex.vAlign("ValueVAlign", ValueVAlign);
    ex.string("ValueMask", ValueMask);
    ex.boolean("ValueMaskApply", ValueMaskApply);
    ex.real("ValueCharWidth", ValueCharWidth);
    ex.real("ValueCharSpace", ValueCharSpace);
    ex.boolean("ValueShowEmpty", ValueShowEmpty);
    ex.boolean("ValueAutoSize", ValueAutoSize);
    ex.custom("ValueFormat", [this] { return m_valueFormat; }, [this](const QString& v) { SetValueFormat(v); });
    ex.boolean("ValueUpperCase", ValueUpperCase);
    ex.boolean("MaskUseRects", MaskUseRects);
}

bool TVXTCell::isBoxCharacter(QChar c) const
{
    return c == QLatin1Char('_') || c == QLatin1Char(' ');
}

int TVXTCell::GetMaskWidth(double scale) const
{
    const int w = CmToPixels(scale, ValueCharWidth);
    const int gap = CmToPixels(scale, gapCharacterWidth());
    int width = 0;
    for (QChar c : ValueMask)
        width += isBoxCharacter(c) ? w : gap;
    return width;
}

int TVXTCell::GetMaskLeft(const QRect& rect, double scale) const
{
    const int maskWidth = GetMaskWidth(scale);
    switch (ValueHAlign) {
    case HAlign::Right:
        // A mask wider than the rectangle starts left of it when right-aligned, or half of the
        // excess left of it when centred.
        return rightOf(rect) - maskWidth;
    case HAlign::Center:
        return rect.x() + (rect.width() - maskWidth) / 2;
    default:
        return rect.x();
    }
}

QRect TVXTCell::ValueRect(const DrawContext& context) const
{
    const Bounds b = bounds(context);
    const double scale = context.scaleX;
    int left = b.x, top = b.y, right = b.x1, bottom = b.y1;
    // The gap is taken only on the side the value is aligned to. Centred values use the full width
    // or height.
    if (ValueHAlign == HAlign::Left)
        left += CmToPixels(scale, gapX);
    else if (ValueHAlign == HAlign::Right)
        right -= CmToPixels(scale, gapX);
    if (ValueVAlign == VAlign::Top)
        top += CmToPixels(context.scaleY, gapY);
    else if (ValueVAlign == VAlign::Bottom)
        bottom -= CmToPixels(context.scaleY, gapY);
    return fromEdges(left, top, right, bottom);
}

QFont TVXTCell::valueFont(const QPainter& painter, const QRect& rect, double scale) const
{
    int points = ValueFont.size();
    QFont f = ValueFont.toQFontPixels(FontPixels(points, scale));
    if (ValueAutoSize) {
        const QString text = GetDisplayText();
        // Auto-size lowers the font a point at a time until the displayed text fits the width,
        // stopping at 1 point even if it still overflows.
        while (points > 1 && QFontMetrics(f, painter.device()).horizontalAdvance(text) > rect.width()) {
            --points;
            f = ValueFont.toQFontPixels(FontPixels(points, scale));
        }
    }
    return f;
}

int TVXTCell::MaskBaseline(const QPainter& painter, const QRect& rect) const
{
    const int textHeight = QFontMetrics(painter.font(), painter.device()).height();
    // The baseline is where box underlines sit. Top places it one text height below the
    // rectangle's top, Center half a text height above its bottom, and anything else at its
    // bottom.
    switch (ValueVAlign) {
    case VAlign::Top:
        return rect.y() + textHeight;
    case VAlign::Center:
        return bottomOf(rect) - textHeight / 2;
    default:
        return bottomOf(rect);
    }
}

void TVXTCell::DrawMask(QPainter& painter, const QRect& rect, double scale) const
{
    if (ValueMask.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(QColor(Qt::black), 1));
    painter.setBrush(Qt::NoBrush);
    const int w = CmToPixels(scale, ValueCharWidth);
    const int gap = CmToPixels(scale, gapCharacterWidth());
    const int y = MaskBaseline(painter, rect);
    const int tick = RoundToInt(scale * 4);
    int x = GetMaskLeft(rect, scale);
    for (QChar c : ValueMask) {
        if (!isBoxCharacter(c)) {
            x += gap;
            continue;
        }
        // Boxes are either full rectangles from the value rectangle's top down to the baseline, or
        // an underline with ticks 4 scaled pixels high at both ends.
        if (MaskUseRects) {
            painter.drawRect(QRect(x, rect.y(), w, y - rect.y()));
        } else {
            painter.drawLine(x, y - tick, x, y);
            painter.drawLine(x, y, x + w, y);
            painter.drawLine(x + w, y, x + w, y - tick);
        }
        x += w;
    }
    painter.restore();
}

void TVXTCell::DrawValue(QPainter& painter, const QRect& rect, double scale, const QString& text) const
{
    if (ValueMask.isEmpty()) {
        int flags = Qt::TextDontClip;
        flags |= ValueHAlign == HAlign::Right ? Qt::AlignRight : ValueHAlign == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        flags |= ValueVAlign == VAlign::Top ? Qt::AlignTop : ValueVAlign == VAlign::Center ? Qt::AlignVCenter : Qt::AlignBottom;
        // Word wrap applies only to string cells with wordWrap set. Every other unmasked value is
        // one line, and nothing is clipped.
        const bool wrap = ControlType() == ctString && wordWrap;
        flags |= wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
        painter.drawText(rect, flags, text);
        return;
    }
    if (HideValue)
        return;
    const QFontMetrics metrics(painter.font(), painter.device());
    const int w = CmToPixels(scale, ValueCharWidth);
    const int gap = CmToPixels(scale, gapCharacterWidth());
    const int y = MaskBaseline(painter, rect);
    // With valueBelowBaseline, characters stand 2 scaled pixels below the box line instead of on
    // it.
    const int bottom = valueBelowBaseline() ? y + RoundToInt(scale * 2) : y;
    int x = GetMaskLeft(rect, scale);
    // Without ValueMaskApply the whole text is drawn as one run from the mask's left edge,
    // ignoring the boxes.
    if (!ValueMaskApply) {
        painter.drawText(QRect(x, bottom - metrics.height(), metrics.horizontalAdvance(text) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, text);
        return;
    }
    int next = 0;
    for (QChar c : ValueMask) {
        // Filling stops when the text runs out. Text longer than the mask's boxes is not drawn
        // past the last box.
        if (next >= text.size())
            break;
        if (!isBoxCharacter(c)) {
            // A value that holds the mask's own separator (a postal code
            // "02-515" in "__-___") has it stand in the gap, not in a box.
            if (text.at(next) == c)
                ++next;
            x += gap;
            continue;
        }
        const QString character(text.at(next++));
        const int cw = metrics.horizontalAdvance(character);
        // Each character is centred in its box by its own advance width.
        painter.drawText(QRect(x + (w - cw) / 2, bottom - metrics.height(), cw + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, character);
        x += w;
    }
}

void TVXTCell::DrawRealValue(QPainter& painter, const QRect& rect, const QString& text) const
{
    // The real value sits on the opposite edge to the value: at the bottom when the value is
    // top-aligned, otherwise at the top, and always right-aligned.
    const int vertical = ValueVAlign == VAlign::Top ? Qt::AlignBottom : Qt::AlignTop;
    painter.drawText(rect, Qt::AlignRight | vertical | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void TVXTCell::draw(DrawContext& context)
{
    TVXTCustomCell::draw(context);
    QPainter& p = *context.painter;
    const bool valuesOnly = VXTValuesOnly(context.printing());
    const double scale = context.scaleY;
    const Bounds b = bounds(context);

    // Values-only output skips the label, mask and extras and keeps just the value and the base
    // cell's drawing.
    if (!valuesOnly)
        DrawLabel(p, b.rect(), scale);

    const QRect rect = ValueRect(context);
    p.save();
    p.setBrush(Qt::NoBrush);
    auto applyValueFont = [&] {
        p.setFont(valueFont(p, rect, scale));
        const QColor c = report::toQColor(ValueFont.color);
        p.setPen(c.isValid() ? c : QColor(Qt::black));
    };
    if (!valuesOnly) {
        applyValueFont();
        DrawMask(p, rect, scale);
    }
    if (!HideValue) {
        if (IsRestricted()) {
            const QString restricted = GetRestrictedText();
            // An empty restricted text draws nothing at all, not even the grey real value.
            if (!restricted.isEmpty()) {
                if (!context.printing() && !VXTInPreview) {
                    QFont small = valueFont(p, rect, scale);
                    // The real value is two points smaller than the value font (at least 1), bold
                    // italic and grey, and is shown only on screen.
                    small.setPixelSize(FontPixels(std::max(1, ValueFont.size() - 2), scale));
                    small.setBold(true);
                    small.setItalic(true);
                    p.setFont(small);
                    p.setPen(QColor(Qt::gray));
                    DrawRealValue(p, rect, GetDisplayText());
                }
                // The value font and pen are set again because drawing the real value changed
                // both.
                applyValueFont();
                DrawValue(p, rect, scale, restricted);
            }
        } else {
            applyValueFont();
            DrawValue(p, rect, scale, GetDisplayText());
        }
    }
    if (!valuesOnly) {
        applyValueFont();
        DrawExtra(p, rect, scale);
    }
    p.restore();

    if (!context.printing() && !VXTInPreview && CellState != csNormal) {
        // The state icon goes to the corner away from the value: bottom-left for right-aligned
        // values, top-right otherwise.
        const QPoint corner = ValueHAlign == HAlign::Right
            ? QPoint(rect.x(), bottomOf(rect) - kCellStateIconSize)
            : QPoint(rightOf(rect) - kCellStateIconSize, rect.y());
        drawCellStateIcon(p, CellState, corner);
    }
}

void TVXTCell::UpdateEditControlProps(const DrawContext& context, int xOffset, int)
{
    if (!EditControl || !EditControl->widget())
        return;
    QWidget* w = EditControl->widget();
    const QColor background = report::toQColor(color);
    // Only a valid background colour is pushed into the widget's palette, so transparent cells
    // keep the widget's own colours.
    if (background.isValid()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Window, background);
        w->setPalette(palette);
    }
    w->setFont(ValueFont.toQFontPixels(FontPixels(ValueFont.size(), context.scaleY)));
    // The widget starts below the label when the cell has label text or a positive number. The
    // label height is |font.height| times scaleY plus 1, truncated: -9 at scale 1.5 gives 14.
    const int labelHeight = (!CellText.isEmpty() || CellNumber > 0)
        ? static_cast<int>(std::trunc(std::abs(font.height) * context.scaleY + 1))
        : 0;
    const Bounds b = bounds(context);
    const int fx = RoundToInt(frame.width * context.scaleX);
    const int fy = RoundToInt(frame.width * context.scaleY);
    // The widget starts inside the frame on the left and top and below the label. Its height loses
    // both frame edges and the label, and its width loses one frame edge.
    EditControl->SetBounds(b.x + xOffset + fx, b.y + fy + labelHeight, b.dx - fx, b.dy - 2 * fy - labelHeight);
}

} // namespace davevo
