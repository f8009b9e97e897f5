/*
 * Implements the shared cell helpers: a background colour per cell type, a state-icon name and
 * painted state icon per cell state, the conversions of centimetres, points and doubles to integer
 * device measures, the values-only test on the global print state, and the placement of the edit
 * control. The functions are independent of each other, and the only state kept here is the edit
 * control's count of real moves.
 */
#include "forms/vxt_common.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace davevo {

report::ReportColor VXTCellTypeColors(TVXTCellType type)
{
    switch (type) {
    case etEditable:
        return 0x00B3E0C5; // light green
    case etCalculated:
        return 0x00B1FAFC; // light yellow
    case etConst:
        break;
    }
    return report::kColorNone;
}

QString VXTCellStateBitmapName(TVXTCellState state)
{
    switch (state) {
    case csChecked:
        return QStringLiteral("VXTCELLSTATECHECKED");
    case csWarning:
        return QStringLiteral("VXTCELLSTATEWARNING");
    case csError:
        return QStringLiteral("VXTCELLSTATEERROR");
    case csNormal:
        break;
    }
    return QString();
}

void drawCellStateIcon(QPainter& painter, TVXTCellState state, const QPoint& topLeft)
{
    if (state == csNormal)
        return;
    // With s = 10 the icon fills box (left..left+9, top..top+9), since QRect's bottom is top + s -
    // 1; s / 3 is the integer 3, so the tick runs from (left+1, top+5) to (left+3, top+8) and on
    // to (left+8, top+1).
    const int s = kCellStateIconSize;
    const QRect box(topLeft, QSize(s, s));
    // save and restore leave the caller's pen, brush and antialiasing as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (state) {
    case csChecked: { // a green tick
        painter.setPen(QPen(QColor(0x1E, 0x8C, 0x3A), 2));
        painter.drawLine(box.left() + 1, box.top() + s / 2, box.left() + s / 3, box.bottom() - 1);
        painter.drawLine(box.left() + s / 3, box.bottom() - 1, box.right() - 1, box.top() + 1);
        break;
    }
    case csWarning: { // a yellow triangle with an exclamation mark
        QPolygon triangle;
        triangle << QPoint(box.left() + s / 2, box.top()) << box.bottomRight() << box.bottomLeft();
        painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
        painter.setBrush(QColor(0xFF, 0xD0, 0x20));
        painter.drawPolygon(triangle);
        painter.drawLine(box.left() + s / 2, box.top() + 3, box.left() + s / 2, box.bottom() - 3);
        break;
    }
    case csError: { // a red disc with a white cross
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x20, 0x20));
        painter.drawEllipse(box);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawLine(box.left() + 3, box.top() + 3, box.right() - 3, box.bottom() - 3);
        painter.drawLine(box.right() - 3, box.top() + 3, box.left() + 3, box.bottom() - 3);
        break;
    }
    case csNormal:
        break;
    }
    painter.restore();
}

int CmToPixels(double scale, double centimetres)
{
    return static_cast<int>(std::nearbyint(scale * centimetres * report::kUnitsPerCm));
}

int RoundToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

int FontPixels(int points, double scale)
{
    // 96 pixels per inch over 72 points per inch: 9 pt at scale 1 gives 12 px; 1 pt at scale 0.3
    // gives 0.4, rounded to 0 and raised to 1.
    return std::max(1, RoundToInt(points * 96.0 / 72.0 * scale));
}

int TruncToInt(double value)
{
    const double t = std::trunc(value);
    // The negated test is also true for NaN, so NaN falls to the lowest int; range checks come
    // before the cast because casting an out-of-range double to int is undefined.
    if (!(t >= -2147483648.0))
        return std::numeric_limits<int>::min();
    if (t > 2147483647.0)
        return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

bool VXTValuesOnly(bool printing)
{
    return (printing || VXTInPreview) && VXTCurrentPrintType == ptValues;
}

void TVXTEditControl::SetBounds(int left, int top, int width, int height)
{
    // QPointer turns null once the widget is destroyed, so a control whose widget is gone places
    // nothing.
    if (!m_widget)
        return;
    const QRect next(left, top, width, height);
    // Equal geometry returns before setGeometry, so boundsChanges counts only real moves.
    if (m_widget->geometry() == next)
        return;
    m_widget->setGeometry(next);
    ++m_boundsChanges;
}

} // namespace davevo
