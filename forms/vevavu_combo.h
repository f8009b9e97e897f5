#pragma once

// Edit boxes with a button at their right that opens a whole window as their
// drop-down: text, whole-number and amount variants. The drop-down window is
// told about the combo's steps through three messages (ComboMessage) that it
// turns into its hooks; it is shown through the program's modal runner.

#include "forms/vevavu_spin_edit.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace davevo {

enum TVevavuComboValueType { ctUnknown, cvtString, cvtInteger, cvtFloat };

// A message from a combo to its drop-down window.
class ComboMessage : public QEvent {
public:
    static constexpr QEvent::Type DropDown = QEvent::Type(QEvent::User + 16); // opens, after placing
    static constexpr QEvent::Type CloseUp = QEvent::Type(QEvent::User + 17);  // closes; WParam 1 when confirmed
    static constexpr QEvent::Type Change = QEvent::Type(QEvent::User + 18);   // the combo's text changed
    ComboMessage(QEvent::Type type, int wParam)
        : QEvent(type)
        , WParam(wParam)
    {
    }
    int WParam;
};

// Where a drop-down of size `form` opens for a combo at screen point `origin`
// of size `combo`, with a button `buttonWidth` wide; it is moved up so that
// it ends at the bottom of the work area.
QPoint PolozenieRozwijanej(TVevavuComboControlPosition position, const QPoint& origin, const QSize& combo,
                           const QSize& form, int buttonWidth, bool ctl3d, int workAreaBottom);

class TVevavuCombo : public QWidget {
    Q_OBJECT
public:
    ~TVevavuCombo() override;

    TVevavuComboValueType ComboValueType() const { return FComboValueType; }
    TVevavuComboControlPosition ControlPosition() const { return FControlPosition; }
    void SetControlPosition(TVevavuComboControlPosition position) { FControlPosition = position; }

    QString ButtonCaption() const;
    void SetButtonCaption(const QString& caption);
    QImage ButtonGlyph() const { return FInnerBtnBmp; }
    // An empty glyph falls back to the built-in arrow.
    void SetButtonGlyph(const QImage& glyph);
    bool ButtonFlat() const;
    void SetButtonFlat(bool flat);
    bool ButtonTransparent() const { return FButtonTransparent; }
    void SetButtonTransparent(bool transparent);
    bool ButtonVisible() const;
    void SetButtonVisible(bool visible);
    QToolButton* InnerButton() const { return FInnerBtn; }
    QLineEdit* InnerEdit() const { return FInnerEdt; }

    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool value) { FAutoDropDown = value; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value) { FCtl3D = value; }
    bool Locked() const { return FLocked; }
    bool Closing() const { return FClosing; }

    virtual bool GetEditReadOnly() const = 0;
    virtual void SetEditReadOnly(bool value) = 0;
    // The inner edit takes the combo's colour.
    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

    QDialog* DropDownControl() const { return FDropDownControl; }
    virtual void AssignDropDownControl(QDialog* control);
    void ShowPanel(bool makeVisible);
    void DropDown();
    void CloseUp();
    virtual void Lock();
    virtual void UnLock();

    // Alt+Down on the combo or its edit.
    bool KeyDown(QKeyEvent* event);

Q_SIGNALS:
    void OnDropDown(TVevavuCombo* sender);
    void OnCloseUp(TVevavuCombo* sender);
    void OnCalculateValue(TVevavuCombo* sender);
    void OnCheckRestrictions(TVevavuCombo* sender);
    void OnExitControl(TVevavuCombo* sender);
    void OnExit(TVevavuCombo* sender);

protected:
    TVevavuCombo(TVevavuComboValueType type, QWidget* parent);
    // Each variant makes its inner edit (called once by the variant's constructor).
    void Zbuduj(QLineEdit* innerEdit);
    virtual void ColorChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void Przelacz();
    void DoExit();
    void WyslijDoRozwijanej(QEvent::Type type, int wParam);

    QToolButton* FInnerBtn = nullptr;
    QImage FInnerBtnBmp;
    QPointer<QDialog> FDropDownControl;
    bool FClosing = false;
    bool FUpdating = false;
    bool FExiting = false;
    TVevavuComboControlPosition FControlPosition = cpBottomRight;
    bool FAutoDropDown = false;
    bool FLocked = false;
    bool FCtl3D = true;
    TVevavuComboValueType FComboValueType;
    QLineEdit* FInnerEdt = nullptr;
    QColor FColor = Qt::white;
    bool FButtonTransparent = true;
};

class TVevavuComboString : public TVevavuCombo {
    Q_OBJECT
public:
    explicit TVevavuComboString(QWidget* parent = nullptr);

    QString Value() const;
    void SetValue(const QString& value);
    QString EditMask() const;
    void SetEditMask(const QString& mask);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool value) { FEnterAsTab = value; }

    bool GetEditReadOnly() const override;
    void SetEditReadOnly(bool value) override;
    // A deactivated drop-down closes.
    void AssignDropDownControl(QDialog* control) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FEnterAsTab = false;
};

// What the two number combos share: their spin edit and its settings.
class TVevavuComboNumber : public TVevavuCombo {
    Q_OBJECT
public:
    RestrictedSpinEdit* SpinEdit() const { return FSpin; }

    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    bool EnterAsTab() const;
    void SetEnterAsTab(bool value);
    bool UseThousandsSeparator() const;
    void SetUseThousandsSeparator(bool value);
    bool AllowMouseScroll() const;
    void SetAllowMouseScroll(bool value);
    QImage AdditionalBmp() const;
    void SetAdditionalBmp(const QImage& picture);
    bool AdditionalShow() const;
    void SetAdditionalShow(bool value);
    TVevavuComboControlPosition AdditionalPosition() const;
    void SetAdditionalPosition(TVevavuComboControlPosition position);

    bool GetEditReadOnly() const override;
    void SetEditReadOnly(bool value) override;
    void Lock() override;
    void UnLock() override;
    // The shown value becomes 0.
    void Reset();

protected:
    TVevavuComboNumber(TVevavuComboValueType type, RestrictedSpinEdit* spin, QWidget* parent);
    // Value write: shown and real value x; the restricted value follows when
    // it is set (> 0) and x does not exceed it.
    void ZapiszWartosc(double value);

    RestrictedSpinEdit* FSpin;
};

class TVevavuComboInteger : public TVevavuComboNumber {
    Q_OBJECT
public:
    explicit TVevavuComboInteger(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int value) { ZapiszWartosc(value); }
    int RestrictedValue() const;
    void SetRestrictedValue(int value);
    int MinValue() const;
    void SetMinValue(int value);
    int MaxValue() const;
    void SetMaxValue(int value);
    int Increment() const;
    void SetIncrement(int value);
    int LargeIncrement() const;
    void SetLargeIncrement(int value);
};

class TVevavuComboFloat : public TVevavuComboNumber {
    Q_OBJECT
public:
    explicit TVevavuComboFloat(QWidget* parent = nullptr);

    double Value() const;
    void SetValue(double value) { ZapiszWartosc(value); }
    double RestrictedValue() const;
    void SetRestrictedValue(double value);
    double MinValue() const;
    void SetMinValue(double value);
    double MaxValue() const;
    void SetMaxValue(double value);
    double Increment() const;
    void SetIncrement(double value);
    double LargeIncrement() const;
    void SetLargeIncrement(double value);
    int DecimalPlaces() const;
    void SetDecimalPlaces(int places);
};

} // namespace davevo
