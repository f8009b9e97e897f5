#pragma once

// The concrete cells of the form layouts: text, date, amount, money, whole
// number, check box, the three-state plus/minus box and the form footer.
// Number cells keep a real value and a restricted (capped) value: the
// calculations store the amount claimed as the value and the amount the law
// allows as the restricted value; the form shows the capped amount.

#include "forms/vxt_cell.h"

#include <type_traits>

namespace davevo {

class TVXTCellString : public TVXTCell {
public:
    TVXTCellString();
    QString className() const override { return QStringLiteral("TVXTCellString"); }
    QString GetDescription() const override { return QStringLiteral("String Cell"); }

    QString CellValue;

    QString GetValueText() const override;
    QString AsString() const override { return GetValueText(); }
    QString RealAsString() const override { return GetValueText(); }
    void SetAsString(const QString& value) override;

    void exchangeProperties(report::PropertyExchange& exchange) override;
};

// Shared by the date, float and integer cells: limits that clamp the value
// and a restricted value that the calculations set.
template<class T>
struct CellLimits {
    bool CellMinValueCheck = false;
    bool CellMaxValueCheck = false;
    T CellMinValue = 0;
    T CellMaxValue = 0;

    T apply(T value) const
    {
        if (CellMinValueCheck && value < CellMinValue)
            value = CellMinValue;
        if (CellMaxValueCheck && value > CellMaxValue)
            value = CellMaxValue;
        return value;
    }
};

// The date, float and integer cells: a value clamped by its limits and a
// restricted value that the calculations set.
template<class T>
class TVXTLimitedCell : public TVXTCell {
public:
    T CellValue = 0;
    T RestrictedValue = 0;
    CellLimits<T> Limits;

    // Setting a limit or its switch clamps the stored value at once; the
    // restricted value is left alone.
    void SetCellMinValue(T v) { Limits.CellMinValue = v; ApplyLimits(); }
    void SetCellMaxValue(T v) { Limits.CellMaxValue = v; ApplyLimits(); }
    void SetCellMinValueCheck(bool v) { Limits.CellMinValueCheck = v; ApplyLimits(); }
    void SetCellMaxValueCheck(bool v) { Limits.CellMaxValueCheck = v; ApplyLimits(); }

    bool IsRestricted() const override { return CellValue != RestrictedValue; }
    void propertiesApplied() override
    {
        TVXTCell::propertiesApplied();
        ApplyLimits();
    }

protected:
    using TVXTCell::TVXTCell;

    // A write of the As family: nothing when `compared` equals the stored
    // value; otherwise `stored` is clamped, becomes the restricted value
    // too, and the cell is marked modified.
    void storeValue(T compared, T stored)
    {
        if (compared == CellValue)
            return;
        CellValue = Limits.apply(stored);
        RestrictedValue = CellValue;
        Modified = true;
    }
    // A write of the RestrictedAs family: no comparison, no limits.
    void storeRestricted(T value)
    {
        RestrictedValue = value;
        Modified = true;
    }
    void exchangeValue(report::PropertyExchange& ex)
    {
        if constexpr (std::is_same_v<T, int>) {
            ex.integer("CellValue", CellValue);
            ex.boolean("CellMinValueCheck", Limits.CellMinValueCheck);
            ex.boolean("CellMaxValueCheck", Limits.CellMaxValueCheck);
            ex.integer("CellMinValue", Limits.CellMinValue);
            ex.integer("CellMaxValue", Limits.CellMaxValue);
            ex.integer("RestrictedValue", RestrictedValue);
        } else {
            ex.real("CellValue", CellValue);
            ex.boolean("CellMinValueCheck", Limits.CellMinValueCheck);
            ex.boolean("CellMaxValueCheck", Limits.CellMaxValueCheck);
            ex.real("CellMinValue", Limits.CellMinValue);
            ex.real("CellMaxValue", Limits.CellMaxValue);
            ex.real("RestrictedValue", RestrictedValue);
        }
    }
    void ApplyLimits() { CellValue = Limits.apply(CellValue); }
};

class TVXTCellDate : public TVXTLimitedCell<double> {
public:
    TVXTCellDate();
    QString className() const override { return QStringLiteral("TVXTCellDate"); }
    QString GetDescription() const override { return QStringLiteral("Date Cell"); }

    QString GetValueText() const override;
    QString GetRestrictedText() const override;

    bool AsBoolean() const override { return CellValue != 0; }
    TDate AsDate() const override { return CellValue; }
    double AsFloat() const override { return CellValue; }
    int AsInteger() const override { return static_cast<int>(CellValue); }
    QString AsString() const override { return GetValueText(); }
    TDate RestrictedAsDate() const override { return RestrictedValue; }
    TDate RealAsDate() const override { return CellValue; }
    void SetAsDate(TDate value) override { storeValue(value, value); }
    void SetAsFloat(double value) override { storeValue(value, value); }
    void SetAsInteger(int value) override { storeValue(value, value); }
    void SetRestrictedAsDate(TDate value) override { storeRestricted(value); }

    void exchangeProperties(report::PropertyExchange& exchange) override;

private:
    QString formatted(TDate value) const;
};

class TVXTCellFloat : public TVXTLimitedCell<double> {
public:
    TVXTCellFloat();
    QString className() const override { return QStringLiteral("TVXTCellFloat"); }
    QString GetDescription() const override { return QStringLiteral("Float Cell"); }

    bool ValueAlwaysDrawComma = true;

    QString GetValueText() const override;
    QString GetDisplayText() const override;
    QString GetRestrictedText() const override;

    bool AsBoolean() const override { return CellValue != 0; }
    TDate AsDate() const override { return CellValue; }
    double AsFloat() const override { return IsRestricted() ? RestrictedValue : CellValue; }
    int AsInteger() const override { return static_cast<int>(CellValue); }
    QString AsString() const override { return GetValueText(); }
    double RestrictedAsFloat() const override { return RestrictedValue; }
    double RealAsFloat() const override { return CellValue; }
    void SetAsDate(TDate value) override { SetAsFloat(value); }
    void SetAsFloat(double value) override;
    void SetAsInteger(int value) override { SetAsFloat(value); }
    void SetRestrictedAsDate(TDate value) override { SetRestrictedAsFloat(value); }
    void SetRestrictedAsFloat(double value) override { storeRestricted(value); }
    void SetRestrictedAsInteger(int value) override { SetRestrictedAsFloat(value); }

    void exchangeProperties(report::PropertyExchange& exchange) override;

private:
    QString formatted(double value) const;
};

class TVXTCellMoney : public TVXTCellFloat {
public:
    TVXTCellMoney();
    QString className() const override { return QStringLiteral("TVXTCellMoney"); }
    QString GetDescription() const override { return QStringLiteral("Money Cell"); }
};

class TVXTCellInteger : public TVXTLimitedCell<int> {
public:
    TVXTCellInteger();
    QString className() const override { return QStringLiteral("TVXTCellInteger"); }
    QString GetDescription() const override { return QStringLiteral("Integer Cell"); }

    bool ThousandSeparator = true;

    QString GetValueText() const override;
    QString GetRestrictedText() const override;

    bool AsBoolean() const override { return CellValue != 0; }
    TDate AsDate() const override { return CellValue; }
    double AsFloat() const override { return CellValue; }
    int AsInteger() const override { return CellValue; }
    QString AsString() const override { return GetValueText(); }
    int RestrictedAsInteger() const override { return RestrictedValue; }
    int RealAsInteger() const override { return CellValue; }
    void SetAsDate(TDate value) override { SetAsFloat(value); }
    void SetAsFloat(double value) override { storeValue(TruncToInt(value), TruncToInt(value)); }
    void SetAsInteger(int value) override { storeValue(value, value); }
    void SetRestrictedAsInteger(int value) override { storeRestricted(value); }

    void exchangeProperties(report::PropertyExchange& exchange) override;

private:
    QString formatted(int value) const;
};

// Shared by the check box and the plus/minus box: a square box with a shadow
// and a mark, the label beside it.
class TVXTCustomCheckCell : public TVXTCustomCell {
public:
    double CheckSize = 0.4; // centimetres
    double CheckOffsetX = 0;
    double CheckOffsetY = 0;
    bool CheckShadow = true;

    void UpdateEditControlProps(const report::DrawContext& context, int xOffset, int yOffset) override;
    void draw(report::DrawContext& context) override;

protected:
    explicit TVXTCustomCheckCell(TVXTCellControlType controlType);
    void exchangeCheckProperties(report::PropertyExchange& exchange);
    // Draws the mark inside the box (shrunk by 2 pixels on every side).
    virtual void DrawMark(QPainter& painter, const QRect& box) const = 0;
};

class TVXTCheckBox : public TVXTCustomCheckCell {
public:
    TVXTCheckBox();
    QString className() const override { return QStringLiteral("TVXTCheckBox"); }
    QString GetDescription() const override { return QStringLiteral("CheckBox"); }

    bool CellValue = false;
    int RadioGroup = 0;
    QString ValueCheckText = QStringLiteral("True");
    QString ValueUncheckText = QStringLiteral("False");

    QString GetValueText() const override { return CellValue ? ValueCheckText : ValueUncheckText; }
    QString GetDisplayText() const override { return CellValue ? QStringLiteral("1") : QStringLiteral("0"); }

    bool AsBoolean() const override { return CellValue; }
    bool RealAsBoolean() const override { return CellValue; }
    int AsInteger() const override { return CellValue ? 1 : 0; }
    QString AsString() const override { return GetValueText(); }
    void SetAsBoolean(bool value) override;

    void exchangeProperties(report::PropertyExchange& exchange) override;

protected:
    void DrawMark(QPainter& painter, const QRect& box) const override;
};

class TVXTPlusMinusCheckBox : public TVXTCustomCheckCell {
public:
    TVXTPlusMinusCheckBox();
    QString className() const override { return QStringLiteral("TVXTPlusMinusCheckBox"); }
    QString GetDescription() const override { return QStringLiteral("Plus-Minus CheckBox"); }

    int CellValue = 0; // 0 empty, 1 plus, 2 minus
    QString ValuePlusText = QStringLiteral("Plus");
    QString ValueMinusText = QStringLiteral("Minus");
    QString ValueUncheckText = QStringLiteral("False");

    QString GetValueText() const override;
    QString GetDisplayText() const override { return QString::number(CellValue); }

    int AsInteger() const override { return CellValue; }
    int RealAsInteger() const override { return CellValue; }
    QString AsString() const override { return GetValueText(); }
    void SetAsInteger(int value) override;

    void exchangeProperties(report::PropertyExchange& exchange) override;

protected:
    void DrawMark(QPainter& painter, const QRect& box) const override;
};

// The footer of every page: form symbol, version, page number and count.
class TVXTFooterCell : public TVXTCustomCell {
public:
    TVXTFooterCell();
    QString className() const override { return QStringLiteral("TVXTFooterCell"); }
    QString GetDescription() const override { return QStringLiteral("Footer Cell"); }

    QString ReportName;
    int ReportVersion = 0;
    int ReportPage = 0;
    int ReportPagesCount = 0;
    int SizeName = 12;
    int SizeVersion = 6;
    int SizePage = 11;
    int SizePagesCount = 7;

    QString GetValueText() const override { return QString(); }
    void UpdateEditControlProps(const report::DrawContext&, int, int) override {}
    void exchangeProperties(report::PropertyExchange& exchange) override;
    void draw(report::DrawContext& context) override;
};

// Registers every cell class with the report engine (call before reading
// the first layout; safe to call again).
void RegisterVXTCells();

} // namespace davevo
