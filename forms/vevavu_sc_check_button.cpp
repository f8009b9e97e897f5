/*
 * Wraps a check box inside a caption button and maps the button's look to a matching check-box
 * look. TVevavuSCCheckButton owns a TSCCheckbox child and reports clicks on the box through
 * OnCheckClick, apart from the button's own click. UlozPole restyles and places the box; it runs
 * at construction, on resize and on Invalidate.
 */
#include "forms/vevavu_sc_check_button.h"

namespace davevo {

TSCCheckbox::TSCCheckbox(QWidget* parent) : TSCCheckbox(QString(), parent) {}

TSCCheckbox::TSCCheckbox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // QAbstractButton::clicked is emitted by user clicks but not by setChecked, so state set from
    // code stays silent.
    connect(this, &QAbstractButton::clicked, this, [this] {
        Q_EMIT OnChange(this);
        Q_EMIT OnClick(this);
    });
}

TSCCheckboxStyle StylPolaDlaPrzycisku(TSCButtonStyle style)
{
    switch (style) {
    case TSCButtonStyle::scbsCorel:
        return TSCCheckboxStyle::sccsCorel;
    case TSCButtonStyle::scbsDarkling:
    case TSCButtonStyle::scbsHower:
    case TSCButtonStyle::scbsNew:
    case TSCButtonStyle::scbsOffice12:
    case TSCButtonStyle::scbsXP:
        return TSCCheckboxStyle::sccsXP;
    case TSCButtonStyle::scbsFlatMacSpeed:
    case TSCButtonStyle::scbsSpeed:
        return TSCCheckboxStyle::sccsFlat;
    case TSCButtonStyle::scbsMacSpeed:
        return TSCCheckboxStyle::sccsMac;
    case TSCButtonStyle::scbsMetal:
        return TSCCheckboxStyle::sccsMetal;
    case TSCButtonStyle::scbsOfficeXP:
    case TSCButtonStyle::scbsOffice2003:
        return TSCCheckboxStyle::sccsOfficeXP;
    case TSCButtonStyle::scbsRaisedShadow:
        return TSCCheckboxStyle::sccsFlatDouble;
    case TSCButtonStyle::scbsWin2k:
        return TSCCheckboxStyle::sccsWin2k;
    }
    // Reached only for a value outside the listed cases.
    return TSCCheckboxStyle::sccsXP;
}

TVevavuSCCheckButton::TVevavuSCCheckButton(QWidget* parent)
    : CaptionButton(parent)
    , FCheck(new TSCCheckbox(this))
{
    SetStyle(TSCButtonStyle::scbsXP);
    // The box never takes focus, so focus stays on the surrounding button.
    FCheck->setFocusPolicy(Qt::NoFocus);
    // A translucent background lets the button face show through the box's rect.
    FCheck->setAttribute(Qt::WA_TranslucentBackground);
    connect(FCheck, &QAbstractButton::clicked, this, [this] { Q_EMIT OnCheckClick(this); });
    UlozPole();
}

bool TVevavuSCCheckButton::GetChecked() const { return FCheck->isChecked(); }

void TVevavuSCCheckButton::SetChecked(bool value) { FCheck->setChecked(value); }

void TVevavuSCCheckButton::Invalidate()
{
    UlozPole();
    update();
}

void TVevavuSCCheckButton::resizeEvent(QResizeEvent* event)
{
    CaptionButton::resizeEvent(event);
    UlozPole();
}

void TVevavuSCCheckButton::UlozPole()
{
    FCheck->SetStyle(StylPolaDlaPrzycisku(Style()));
    // The box is its size-hint height, but never taller than the button; the height counts as at
    // least 1.
    const int side = std::min(FCheck->sizeHint().height(), std::max(1, height()));
    FCheck->setText(QString());
    // Placed 4 px from the left and centred vertically. Example: button height 24, side 16 gives y
    // 4.
    FCheck->setGeometry(4, (height() - side) / 2, side, side);
    // The caption indent is side - 2.
    SetCaptionIndent(side - 2);
}

} // namespace davevo
