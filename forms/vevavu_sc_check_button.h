#pragma once

// A push button with a check box inside it: the two-sided printing switch of
// the print dialogs. A click on the box fires OnCheckClick; a click on the
// button itself is the button's own click (or its action).

#include "forms/caption_button.h"

#include <QCheckBox>

namespace davevo {

enum class TSCCheckboxStyle { sccsCorel, sccsXP, sccsFlat, sccsMac, sccsMetal, sccsOfficeXP, sccsFlatDouble, sccsWin2k };

// The check-box look that goes with a button look.
TSCCheckboxStyle StylPolaDlaPrzycisku(TSCButtonStyle style);

// A check box. A click of the user fires OnChange and then OnClick; setting
// the state from code (SetChecked) fires neither.
class TSCCheckbox : public QCheckBox {
    Q_OBJECT
public:
    explicit TSCCheckbox(QWidget* parent = nullptr);
    explicit TSCCheckbox(const QString& text, QWidget* parent = nullptr);
    TSCCheckboxStyle Style() const { return FStyle; }
    void SetStyle(TSCCheckboxStyle style) { FStyle = style; update(); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

Q_SIGNALS:
    void OnChange(QObject* sender);
    void OnClick(QObject* sender);

private:
    TSCCheckboxStyle FStyle = TSCCheckboxStyle::sccsXP;
};

class TVevavuSCCheckButton : public CaptionButton {
    Q_OBJECT
public:
    explicit TVevavuSCCheckButton(QWidget* parent = nullptr);

    virtual bool GetChecked() const;
    virtual void SetChecked(bool value);
    TSCCheckbox* CheckBox() const { return FCheck; }

    // Lays the check box out again and repaints (after a change of style or size).
    void Invalidate();

Q_SIGNALS:
    void OnCheckClick(TVevavuSCCheckButton* sender);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UlozPole();

    TSCCheckbox* FCheck;
};

} // namespace davevo
