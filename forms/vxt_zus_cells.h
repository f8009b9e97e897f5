/*
 * Declares the box cells. TVXTZUSCustomCell holds the box colours and the drawing hooks its
 * subclasses override, and TVXTZUSValueCell keeps a numeric value of type T that every setter
 * writes through store. The date, float and integer cells each produce their own value text. Only
 * the float cell overrides the comma hooks, and the money cell differs from it only in control
 * type and default descriptions.
 */
#pragma once

// Cells of the bank-transfer forms: each character of a field is printed in
// its own box, as on the bank and post-office transfer forms. They store
// what they are given (no comparison, limits, rounding or restricted value).

#include "forms/vxt_cell.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace davevo {

class TVXTZUSCustomCell : public TVXTCell {
public:
    QString className() const override { return QStringLiteral("TVXTZUSCustomCell"); }

    // Drawn only when it converts to a valid QColor, as is CharDividerColor.
    report::ReportColor CharBorderColor = report::kColorGray;
    // Lines between neighbouring boxes, drawn over the border at each right edge except the last.
    report::ReportColor CharDividerColor = report::kColorGray;
    // Small edge marks and the comma mark; with kColorNone neither of them is drawn.
    report::ReportColor MarkerColor = report::kColorGray;
    // Full-height bars that stand for separator characters of the mask.
    report::ReportColor MarkerLargeColor = report::kColorGray;
    // Also needs MarkerColor to be other than kColorNone.
    bool LastMarkerVisible = true;

    int GetMaskWidth(double scale) const override;
    int GetMaskLeft(const QRect& valueRect, double scale) const override;
    void exchangeProperties(report::PropertyExchange& exchange) override;

protected:
    explicit TVXTZUSCustomCell(TVXTCellControlType controlType);

    void DrawMask(QPainter& painter, const QRect& rect, double scale) const override;
    void DrawValue(QPainter& painter, const QRect& rect, double scale, const QString& text) const override;
    bool valueBelowBaseline() const override { return true; }
    double gapCharacterWidth() const override { return 0; }
    // The position (1-based) left of which the comma mark stands, 0 for none.
    virtual int commaPosition() const { return 0; }
    // Texts centred in the boxes left and right of the comma mark.
    virtual QString descBeforeComma() const { return QString(); }
    virtual QString descAfterComma() const { return QString(); }
    // The text drawn in the boxes.
    virtual QString boxText() const { return GetDisplayText(); }

private:
    // i is read and may be moved past a separator; the loop in DrawMask depends on that.
    void DrawBoxMarker(QPainter& painter, int x, int& i, const QRect& row, double scale) const;
};

class TVXTZUSCellString : public TVXTZUSCustomCell {
public:
    TVXTZUSCellString();
    QString className() const override { return QStringLiteral("TVXTZUSCellString"); }
    QString GetDescription() const override { return QStringLiteral("ZUS String Cell"); }

    QString CellValue;
    QString DividersMask;

    // Upper-cases on every read, whatever SetAsString stored.
    QString GetValueText() const override { return ValueUpperCase ? CellValue.toUpper() : CellValue; }
    QString AsString() const override { return GetValueText(); }
    QString RealAsString() const override { return GetValueText(); }
    void SetAsString(const QString& value) override;
    void exchangeProperties(report::PropertyExchange& exchange) override;
};

// The date, float and integer box cells: a number that is stored as given
// (an integer cell truncates toward zero).
template<class T>
class TVXTZUSValueCell : public TVXTZUSCustomCell {
public:
    T CellValue = 0;

    // Any nonzero value is true, so a date or float of 0.5 reads as true.
    bool AsBoolean() const override { return CellValue != 0; }
    TDate AsDate() const override { return CellValue; }
    double AsFloat() const override { return CellValue; }
    // For a double value the cast truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    int AsInteger() const override { return static_cast<int>(CellValue); }
    QString AsString() const override { return GetValueText(); }
    // All three setters go through store, so an integer cell truncates any date or float it is
    // given.
    void SetAsDate(TDate value) override { store(value); }
    void SetAsFloat(double value) override { store(value); }
    void SetAsInteger(int value) override { store(value); }

protected:
    using TVXTZUSCustomCell::TVXTZUSCustomCell;
    // Sets Modified whatever the value, even when it equals the stored one.
    void store(double value)
    {
        if constexpr (std::is_same_v<T, int>)
            CellValue = TruncToInt(value);
        else
            CellValue = value;
        Modified = true;
    }
};

// Stores a day count as a double, and its text comes from the date format.
class TVXTZUSCellDate : public TVXTZUSValueCell<double> {
public:
    TVXTZUSCellDate();
    QString className() const override { return QStringLiteral("TVXTZUSCellDate"); }
    QString GetDescription() const override { return QStringLiteral("ZUS Date Cell"); }

    QString GetValueText() const override;
    void exchangeProperties(report::PropertyExchange& exchange) override;
};

class TVXTZUSCellFloat : public TVXTZUSValueCell<double> {
public:
    TVXTZUSCellFloat();
    QString className() const override { return QStringLiteral("TVXTZUSCellFloat"); }
    QString GetDescription() const override { return QStringLiteral("ZUS Float Cell"); }

    // Draws the decimal comma as a mark between boxes instead of in a box of its own.
    bool ValueDrawComma = false;
    QString DescBeforeComma;
    QString DescAfterComma;

    QString GetValueText() const override;
    void exchangeProperties(report::PropertyExchange& exchange) override;

protected:
    QString boxText() const override;
    int commaPosition() const override;
    QString descBeforeComma() const override { return DescBeforeComma; }
    QString descAfterComma() const override { return DescAfterComma; }
};

class TVXTZUSCellMoney : public TVXTZUSCellFloat {
public:
    TVXTZUSCellMoney();
    QString className() const override { return QStringLiteral("TVXTZUSCellMoney"); }
    QString GetDescription() const override { return QStringLiteral("ZUS Money Cell"); }
};

class TVXTZUSCellInteger : public TVXTZUSValueCell<int> {
public:
    TVXTZUSCellInteger();
    QString className() const override { return QStringLiteral("TVXTZUSCellInteger"); }
    QString GetDescription() const override { return QStringLiteral("ZUS Integer Cell"); }

    // Makes GetValueText use the ",0" format instead of "0".
    bool ThousandSeparator = false;

    QString GetValueText() const override;
    void exchangeProperties(report::PropertyExchange& exchange) override;
};

} // namespace davevo
