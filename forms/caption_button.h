#pragma once

// The push button of the windows that carries its caption in bold on the
// program's blue (the message window's buttons, the check button of the print
// dialogs). Like the picture buttons it sets its window's modal result before
// its click handlers run, and it answers Enter when Default and Escape when
// Cancel.

#include "forms/modal_result.h"

#include <QPushButton>

namespace davevo {

// Looks of the control pack's buttons; the check button styles its check box
// after them.
enum class TSCButtonStyle {
    scbsCorel, scbsDarkling, scbsHower, scbsNew, scbsOffice12, scbsXP, scbsFlatMacSpeed, scbsSpeed,
    scbsMacSpeed, scbsMetal, scbsOfficeXP, scbsOffice2003, scbsRaisedShadow, scbsWin2k,
};

class CaptionButton : public QPushButton, public DialogKeyTarget {
    Q_OBJECT
public:
    explicit CaptionButton(QWidget* parent = nullptr);
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TSCButtonStyle Style() const { return FStyle; }
    void SetStyle(TSCButtonStyle style);
    // Room left of the caption (the check button keeps its box there).
    int CaptionIndent() const { return FCaptionIndent; }
    void SetCaptionIndent(int indent);

    bool DialogKey(QKeyEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FModalResult = mrNone;
    bool FDefault = false;
    bool FCancel = false;
    int FCaptionIndent = 0;
    TSCButtonStyle FStyle = TSCButtonStyle::scbsXP;
};

} // namespace davevo
