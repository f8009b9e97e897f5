#pragma once

// The controls of the wizard steps and the wizard window: panels, labels,
// edits, boxes, combos and a scroll box, under the class names the step
// protocol tests for (load, save and change detection go by class, see
// krok_kreatora.h).
//
// Controls are placed as the window definitions place them: a position and
// size, or an alignment (top, bottom, left, right, client) inside the parent.
// Aligned children of a panel, a scroll box or a step frame are stacked by
// WyrownajDzieci: top-aligned ones from the top in the order of their Top
// (ties by their index among the children), then bottom, left, right, and a
// client-aligned one fills the rest. A panel lays its children out again when
// it is resized or when one of its panels is shown or hidden.
//
// Events keep the controls' own rules: a check box or radio button clicked by
// the user fires OnChange and then OnClick; setting its state from code fires
// neither, so a step that changes a box itself calls the box's reaction
// itself. Edits fire OnChange only for what the user typed.

#include "forms/vevavu_sc_check_button.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

namespace davevo {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Alignment and tab order of any control (kept as properties of the widget).
TAlign Wyrownanie(const QWidget* kontrolka);
void UstawWyrownanie(QWidget* kontrolka, TAlign align);
int TabOrder(const QWidget* kontrolka);
void UstawTabOrder(QWidget* kontrolka, int tabOrder);

// Lays the aligned children of `kontener` out over its whole area; returns
// the height the children need (the bottom of the lowest child).
int WyrownajDzieci(QWidget* kontener);

// Lays out again the container that holds `kontrolka` (after it was shown,
// hidden, resized or given another Top).
void WyrownajRodzica(QWidget* kontrolka);

// The hourglass for the time of a block.
class KursorKlepsydry {
public:
    KursorKlepsydry();
    ~KursorKlepsydry();
    KursorKlepsydry(const KursorKlepsydry&) = delete;
    KursorKlepsydry& operator=(const KursorKlepsydry&) = delete;
};

class TSCPanel;
// A shown panel of that name, size and alignment in `rodzic`.
TSCPanel* NowyPanel(QWidget* rodzic, const char* nazwa, TAlign align, int w, int h);

// A panel (TSCPanel): a plain container that aligns its children.
class TSCPanel : public QFrame {
    Q_OBJECT
public:
    explicit TSCPanel(QWidget* parent = nullptr);
    void setVisible(bool visible) override;
    // Lays the children out again.
    void Realign() { WyrownajDzieci(this); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// The area inside a scroll box that holds its controls.
class TSCScrollboxZawartosc : public QWidget {
    Q_OBJECT
public:
    explicit TSCScrollboxZawartosc(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A scroll box (TSCScrollbox): its controls are children of Zawartosc(),
// whose width follows the box and whose height the controls in it.
class TSCScrollbox : public QScrollArea {
    Q_OBJECT
public:
    explicit TSCScrollbox(QWidget* parent = nullptr);
    TSCScrollboxZawartosc* Zawartosc() const { return FZawartosc; }
    void Realign();
    // One line up (-1) or down (+1), as the mouse wheel moves it.
    void PrzewinLinie(int kierunek);
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSCScrollboxZawartosc* FZawartosc;
};

class TSCLabel : public QLabel {
    Q_OBJECT
public:
    explicit TSCLabel(QWidget* parent = nullptr);
};

// A text edit with an optional input mask (TSCMaskEdit).
class TSCMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSCMaskEdit(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& tekst) { setText(tekst); }
Q_SIGNALS:
    void OnChange(QObject* sender);
    void OnExit(QObject* sender);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TSCMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TSCMemo(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& tekst) { setPlainText(tekst); }
Q_SIGNALS:
    void OnChange(QObject* sender);
};

class TSCRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TSCRadioButton(QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    // From code: no event fires.
    void SetChecked(bool checked);
Q_SIGNALS:
    void OnChange(QObject* sender);
    void OnClick(QObject* sender);
};

// The check box of the steps is forms' TSCCheckbox (same rules of events).

// A number edit with a calculator (TSCPopupCalculator): a float Value.
class TSCPopupCalculator : public QLineEdit {
    Q_OBJECT
public:
    explicit TSCPopupCalculator(QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double value);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int places) { FDecimalPlaces = places; SetValue(Value()); }
Q_SIGNALS:
    void OnChange(QObject* sender);

private:
    int FDecimalPlaces = 2;
};

// A whole-number spin edit (TSCIntSpinEdit).
class TSCIntSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSCIntSpinEdit(QWidget* parent = nullptr);
    int IntValue() const { return value(); }
    void SetIntValue(int v);
    void SetMinValue(int v) { setMinimum(v); }
    void SetMaxValue(int v) { setMaximum(v); }
Q_SIGNALS:
    // The user changed the number (typing or the arrows).
    void OnChange(QObject* sender);

private:
    bool FZKodu = false;
};

// A list or text combo (TSCCombobox); Text is the edit's text or the item shown.
class TSCCombobox : public QComboBox {
    Q_OBJECT
public:
    explicit TSCCombobox(QWidget* parent = nullptr);
    QString Text() const { return currentText(); }
    // An item of that text is chosen; an editable box takes any text.
    void SetText(const QString& tekst);
Q_SIGNALS:
    void OnChange(QObject* sender);
};

// A group box: a frame with a caption; it is not a container for the step's
// load and save.
class TSCGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TSCGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

} // namespace davevo
