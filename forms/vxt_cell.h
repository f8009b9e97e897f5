#pragma once

// The base of every form cell: one named field of an official form with a
// printed label (position number and caption), a typed value, a cell type
// (constant, editable, calculated) and a check state.
//
// Values are read and written through three families of typed members: the
// value as the program uses it (As...), the capped value the form shows in
// place of the real one (RestrictedAs...), and the real value as entered or
// computed (RealAs...). A class implements the members that fit its value;
// the others raise EInvalidCast naming the cell and the type.

#include "forms/vxt_common.h"
#include "platform/report/report_objects.h"

#include <QStringList>

#include <vector>

namespace davevo {

class TVXTCustomCell : public report::MemoView {
public:
    TVXTCustomCell();

    QString className() const override { return QStringLiteral("TVXTCustomCell"); }
    virtual QString GetDescription() const { return QStringLiteral("Custom Cell"); }

    // Published state.
    TVXTCellType CellType = etConst;
    bool CanEdit = true;
    int TabOrder = 0;
    int CellNumber = 0;
    QString CellNumberSuffix;
    QString CellText;
    QStringList CellDescription; // rich-text description for the on-screen form
    QStringList CellValueExt;    // itemised parts of an amount
    bool HideValue = false;
    bool ForceTransparent = false;
    bool Saveable = false;
    TVXTSType TypeS = stBoth;
    bool IsSpouse = false;

    // Run-time state.
    TVXTCellState CellState = csNormal;
    bool Modified = false;
    bool HasFocus = false;
    bool IsSelected = false;
    bool ValueUpperCase = false;
    bool MaskUseRects = false;
    TVXTEditControl* EditControl = nullptr; // not owned

    TVXTCellControlType ControlType() const { return m_controlType; }
    double AbsoluteTop() const { return absoluteTop(); }

    void SetCellType(TVXTCellType type) { CellType = type; }
    void SetCellState(TVXTCellState state) { CellState = state; }
    void SetTabOrder(int order) { TabOrder = order; }
    void SetModified(bool value) { Modified = value; }
    bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

    // Texts.
    virtual QString GetValueText() const = 0;
    virtual QString GetDisplayText() const { return GetValueText(); }
    virtual QString GetRestrictedText() const { return QString(); }
    virtual bool IsRestricted() const { return false; }

    // The value-access contract.
    virtual bool AsBoolean() const;
    virtual TDate AsDate() const;
    virtual double AsFloat() const;
    virtual int AsInteger() const;
    virtual QString AsString() const;
    virtual void SetAsBoolean(bool value);
    virtual void SetAsDate(TDate value);
    virtual void SetAsFloat(double value);
    virtual void SetAsInteger(int value);
    virtual void SetAsString(const QString& value);

    virtual bool RestrictedAsBoolean() const;
    virtual TDate RestrictedAsDate() const;
    virtual double RestrictedAsFloat() const;
    double GetRestrictedAsFloat() const { return RestrictedAsFloat(); }
    virtual int RestrictedAsInteger() const;
    virtual QString RestrictedAsString() const;
    virtual void SetRestrictedAsBoolean(bool value);
    virtual void SetRestrictedAsDate(TDate value);
    virtual void SetRestrictedAsFloat(double value);
    virtual void SetRestrictedAsInteger(int value);
    virtual void SetRestrictedAsString(const QString& value);

    virtual bool RealAsBoolean() const;
    virtual TDate RealAsDate() const;
    virtual double RealAsFloat() const;
    virtual int RealAsInteger() const;
    virtual QString RealAsString() const;

    // Places the host's edit control over the cell in the current drawing.
    virtual void UpdateEditControlProps(const report::DrawContext& context, int xOffset, int yOffset) = 0;

    // Label drawing: the position number, then the caption with its style
    // tags ("</sB>") and "|" line breaks.
    void DrawLabel(QPainter& painter, QRect rect, double scale) const;
    // Draws text with the style tags; returns the left edge after the text.
    void DrawMarkupText(QPainter& painter, QRect rect, const QString& text, double scale) const;
    // " 12. " / " 12a " / " a ": the printed position number, empty when none.
    QString NumberText() const;

    void exchangeProperties(report::PropertyExchange& exchange) override;
    void assign(const report::ReportComponent& source) override;
    bool drawsPrintTypeItself() const override { return true; }
    void draw(report::DrawContext& context) override;

    // The filter of GetCells: cells of the given types from a list of
    // objects, in list order or sorted by TabOrder.
    static std::vector<TVXTCustomCell*> GetCells(const std::vector<report::View*>& objects,
                                                 TVXTCellTypes types, bool sort);

protected:
    explicit TVXTCustomCell(TVXTCellControlType controlType);

    [[noreturn]] void readError(const char* family, const char* type) const;
    [[noreturn]] void writeError(const char* family, const char* type) const;

    // The label font at this scale (the cell's Font, bold by the layouts).
    QFont labelFont(double scale) const;

    TVXTCellControlType m_controlType = ctNone;
};

// A cell with a value font, value gaps, a mask of character boxes, the
// real value drawn beside a capped one, and the state icons.
class TVXTCell : public TVXTCustomCell {
public:
    QString className() const override { return QStringLiteral("TVXTCell"); }

    report::ReportFont ValueFont;
    report::HAlign ValueHAlign = report::HAlign::Right;
    report::VAlign ValueVAlign = report::VAlign::Bottom;
    QString ValueMask;
    bool ValueMaskApply = true;
    double ValueCharWidth = 0.5; // centimetres
    double ValueCharSpace = 0.15; // centimetres
    bool ValueShowEmpty = false;
    bool ValueAutoSize = false;

    const QString& ValueFormat() const { return m_valueFormat; }
    virtual void SetValueFormat(const QString& format);
    void SetValueCharWidth(double width) { ValueCharWidth = width; }
    void SetValueMask(const QString& mask) { ValueMask = mask; }

    // Mask geometry in the value rectangle.
    virtual int GetMaskWidth(double scale) const;
    virtual int GetMaskLeft(const QRect& valueRect, double scale) const;
    // The value rectangle: the cell's rectangle less the value gaps.
    QRect ValueRect(const report::DrawContext& context) const;

    void UpdateEditControlProps(const report::DrawContext& context, int xOffset, int yOffset) override;
    void exchangeProperties(report::PropertyExchange& exchange) override;
    void draw(report::DrawContext& context) override;

    // The value font sized for this scale (and shrunk to fit with ValueAutoSize).
    QFont valueFont(const QPainter& painter, const QRect& rect, double scale) const;

protected:
    explicit TVXTCell(TVXTCellControlType controlType);

    virtual void DrawMask(QPainter& painter, const QRect& rect, double scale) const;
    virtual void DrawValue(QPainter& painter, const QRect& rect, double scale, const QString& text) const;
    void DrawRealValue(QPainter& painter, const QRect& rect, const QString& text) const;
    virtual void DrawExtra(QPainter&, const QRect&, double) const {}
    // The baseline of masked values.
    int MaskBaseline(const QPainter& painter, const QRect& rect) const;
    // Whether the characters of a masked value sit 2 points below the baseline.
    virtual bool valueBelowBaseline() const { return !MaskUseRects; }
    virtual bool isBoxCharacter(QChar c) const;
    virtual double gapCharacterWidth() const { return ValueCharSpace; }

    QString m_valueFormat;
    int m_formatDecimals = 0; // decimal count of the format
};

} // namespace davevo
