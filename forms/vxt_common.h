#pragma once

// Shared types of the form cells: cell types and states, the kinds of value
// and edit control, the colours by cell type, the errors of the value
// contract, and the centimetre measure of cells.

#include "platform/report/print_state.h"
#include "platform/report/report_types.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

class QPainter;

namespace davevo {

enum TVXTCellType { etConst, etEditable, etCalculated };

// A set of cell types (filters of GetCells and GetCellByNumber).
class TVXTCellTypes {
public:
    constexpr TVXTCellTypes() = default;
    constexpr TVXTCellTypes(std::initializer_list<TVXTCellType> types)
    {
        for (TVXTCellType t : types)
            m_bits |= 1u << t;
    }
    static constexpr TVXTCellTypes all() { return {etConst, etEditable, etCalculated}; }
    constexpr bool contains(TVXTCellType t) const { return m_bits & (1u << t); }

private:
    unsigned m_bits = 0;
};

enum TVXTCellState { csNormal, csChecked, csWarning, csError };

enum TVXTCellControlType {
    ctNone,
    ctCheckBox,
    ctDate,
    ctFloat,
    ctInteger,
    ctMoney,
    ctString,
    ctPlusMinusCheckBox
};

enum TVXTSType { stOnlyS, stOnlyNotS, stBoth };

// Dates are day counts since 30 December 1899, the time of day as the fraction.
using TDate = double;

// Background of the cells by type, in the layouts' BGR order.
report::ReportColor VXTCellTypeColors(TVXTCellType type);

// The small state pictures drawn on screen next to a checked, warned or
// wrong cell ("VXTCELLSTATECHECKED", "VXTCELLSTATEWARNING", "VXTCELLSTATEERROR").
QString VXTCellStateBitmapName(TVXTCellState state);
void drawCellStateIcon(QPainter& painter, TVXTCellState state, const QPoint& topLeft);
inline constexpr int kCellStateIconSize = 10;

// Centimetres to device pixels at a drawing scale; half-way values go to
// the even neighbour.
int CmToPixels(double scale, double centimetres);

// Rounding of device measures (half away from zero).
int RoundToInt(double value);
// A font size in points as pixels at a drawing scale (at least 1).
int FontPixels(int points, double scale);
// A value cut toward zero to a 32-bit integer, held to the integer range
// (not-a-number gives the lowest value).
int TruncToInt(double value);

// True when values only are drawn: a print, an export or a preview of the
// values-only print type.
bool VXTValuesOnly(bool printing);

// Reading or writing a value through a member its cell class does not have.
class EInvalidCast : public std::runtime_error {
public:
    explicit EInvalidCast(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A programming error: the code asked for something that cannot be there
// (a cell name a layout lacks).
class EAssertionFailed : public std::logic_error {
public:
    explicit EAssertionFailed(const QString& message) : std::logic_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The in-place edit control a host (the on-screen form) hands to a cell
// while it is edited. Placement is skipped when the bounds are unchanged,
// so repeated placement while scrolling does not flicker.
class TVXTEditControl {
public:
    explicit TVXTEditControl(QWidget* widget = nullptr) : m_widget(widget) {}
    QWidget* widget() const { return m_widget; }
    void SetBounds(int left, int top, int width, int height);
    int boundsChanges() const { return m_boundsChanges; }

private:
    QPointer<QWidget> m_widget;
    int m_boundsChanges = 0;
};

} // namespace davevo
