/*
 * A combo built from an inner edit and a glyph button, whose drop-down is a separate QDialog run
 * through the modal service. DropDown does the following in order: it emits OnDropDown, places the
 * window with PolozenieRozwijanej, sends it a DropDown message and runs it. After the window
 * closes it emits OnCalculateValue on OK and then OnCloseUp. CloseUp ends an open window from
 * outside with done(). The combo also tells the drop-down about text edits through ComboMessage
 * events. It checks a QPointer to itself after each signal, because handlers may delete it. The
 * flags FClosing and FExiting stop re-entry while the combo closes or the focus leaves it.
 */
#include "forms/vevavu_combo.h"

#include "forms/look.h"
#include "forms/modal_result.h"
#include "platform/shell/services.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace davevo {

QPoint PolozenieRozwijanej(TVevavuComboControlPosition position, const QPoint& origin, const QSize& combo,
                           const QSize& form, int buttonWidth, bool ctl3d, int workAreaBottom)
{
    // A combo without 3D edges counts a 1-pixel border on each side.
    const int b = ctl3d ? 0 : 1;
    const int x = origin.x();
    const int y = origin.y();
    // The right-aligned x puts the window's right edge near the button. For example, x 500, combo
    // width 120, form width 200, button 24 and no border give 500 + 120 - 200 - 24 - 2 = 394, plus
    // 4 = 398. The clamp comes before the +4, so the lowest x is 4.
    const int right = std::max(0, x + combo.width() + 2 * b - form.width() - buttonWidth - 2) + 4;
    const int left = std::max(0, x);
    // The window goes just below the combo; y 300 and height 21 give 319.
    const int below = std::max(0, y + combo.height() + 2 * b - 2);
    // The top variants start at the combo's own top edge plus 4; y 300 gives 304.
    const int above = std::max(0, y + 2 * b) + 4;
    QPoint place;
    // A value outside the four positions leaves place at (0, 0).
    switch (position) {
    case cpBottomRight:
        place = QPoint(right, below);
        break;
    case cpBottomLeft:
        place = QPoint(left, below);
        break;
    case cpTopRight:
        place = QPoint(right, above);
        break;
    case cpTopLeft:
        place = QPoint(left, above);
        break;
    }
    // Only the bottom is kept on screen, and workAreaBottom is exclusive. For example, y 319 with
    // a form 150 high and a bottom of 400 gives 469 > 400, so y becomes 250. The top and the sides
    // are not checked.
    if (place.y() + form.height() > workAreaBottom)
        place.setY(workAreaBottom - form.height());
    return place;
}

TVevavuCombo::TVevavuCombo(TVevavuComboValueType type, QWidget* parent)
    : QWidget(parent)
    , FComboValueType(type)
{
    resize(120, 21);
    setFocusPolicy(Qt::StrongFocus);
    FInnerBtnBmp = RysujStrzalkeCombo();
    FInnerBtn = new QToolButton(this);
    FInnerBtn->setAutoRaise(true);
    FInnerBtn->setFocusPolicy(Qt::NoFocus);
    FInnerBtn->setIcon(QIcon(QPixmap::fromImage(FInnerBtnBmp)));
    // The button keeps a fixed width of 24, and resizeEvent applies it again.
    FInnerBtn->setFixedWidth(24);
    // The combo opens on press rather than on click. setDown(false) keeps the button from staying
    // drawn pressed while the modal window runs.
    connect(FInnerBtn, &QToolButton::pressed, this, [this] {
        if (FInnerEdt && FInnerEdt->isEnabled() && isVisible())
            FInnerEdt->setFocus(Qt::MouseFocusReason);
        FInnerBtn->setDown(false);
        Przelacz();
    });
    // Focus changes are watched across the whole application, because the focus may leave through
    // the edit or the button, neither of which is the combo itself.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Leaving the combo for another control of its window; a drop-down or
        // another window taking the focus is no exit.
        if (!old || (old != this && !isAncestorOf(old)))
            return;
        if (now && (now == this || isAncestorOf(now)))
            return;
        if (!now || now->window() != window())
            return;
        // For example, focus moving from the inner edit to another edit of the same window ends
        // here; moving into the drop-down dialog, a separate window, does not.
        DoExit();
    });
}

TVevavuCombo::~TVevavuCombo()
{
    // This removes the filter that the text combo installs on its drop-down.
    if (FDropDownControl)
        FDropDownControl->removeEventFilter(this);
}

// Called once from each subclass constructor. FInnerEdt is null until then, which is why
// ColorChanged checks it.
void TVevavuCombo::Zbuduj(QLineEdit* innerEdit)
{
    FInnerEdt = innerEdit;
    FInnerEdt->setParent(this);
    FInnerEdt->setFocusPolicy(Qt::ClickFocus);
    FInnerEdt->installEventFilter(this);
    // Tabbing into the combo gives the focus to the edit, while a click on the edit still focuses
    // it directly.
    setFocusProxy(FInnerEdt);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FInnerEdt, 1);
    layout->addWidget(FInnerBtn);
    // FUpdating is set while ZapiszWartosc rewrites the text, so the drop-down gets one Change
    // message instead of one per text step.
    connect(FInnerEdt, &QLineEdit::textChanged, this, [this] {
        if (!FUpdating)
            WyslijDoRozwijanej(ComboMessage::Change, 0);
    });
    // The colour chosen before the edit existed is applied now.
    ColorChanged();
}

QString TVevavuCombo::ButtonCaption() const { return FInnerBtn->text(); }

void TVevavuCombo::SetButtonCaption(const QString& caption)
{
    FInnerBtn->setText(caption);
    // With no caption the button shows only its glyph.
    FInnerBtn->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TVevavuCombo::SetButtonGlyph(const QImage& glyph)
{
    // A null glyph brings back the drawn arrow.
    FInnerBtnBmp = glyph.isNull() ? RysujStrzalkeCombo() : glyph;
    FInnerBtn->setIcon(QIcon(QPixmap::fromImage(FInnerBtnBmp)));
}

bool TVevavuCombo::ButtonFlat() const { return FInnerBtn->autoRaise(); }

void TVevavuCombo::SetButtonFlat(bool flat) { FInnerBtn->setAutoRaise(flat); }

void TVevavuCombo::SetButtonTransparent(bool transparent)
{
    FButtonTransparent = transparent;
    // An opaque button takes the combo's colour behind its glyph.
    FInnerBtn->setAutoFillBackground(!transparent);
    // Both the Button and the Window roles take the combo colour. A later SetColor does not
    // repaint the button, because ColorChanged updates only the edit.
    QPalette palette = FInnerBtn->palette();
    palette.setColor(QPalette::Button, FColor);
    palette.setColor(QPalette::Window, FColor);
    FInnerBtn->setPalette(palette);
}

// isHidden reports the button's own flag, so the answer holds even while the combo itself is
// hidden.
bool TVevavuCombo::ButtonVisible() const { return !FInnerBtn->isHidden(); }

void TVevavuCombo::SetButtonVisible(bool visible) { FInnerBtn->setVisible(visible); }

void TVevavuCombo::SetColor(const QColor& color)
{
    FColor = color;
    ColorChanged();
}

void TVevavuCombo::ColorChanged()
{
    if (!FInnerEdt)
        return;
    QPalette palette = FInnerEdt->palette();
    palette.setColor(QPalette::Base, FColor);
    FInnerEdt->setPalette(palette);
}

void TVevavuCombo::resizeEvent(QResizeEvent* event)
{
    FInnerBtn->setFixedWidth(24);
    QWidget::resizeEvent(event);
}

void TVevavuCombo::AssignDropDownControl(QDialog* control)
{
    // The base class only stores the window; the text combo's override also moves its event
    // filter.
    FDropDownControl = control;
}

void TVevavuCombo::ShowPanel(bool makeVisible)
{
    if (makeVisible)
        DropDown();
    else
        CloseUp();
}

void TVevavuCombo::WyslijDoRozwijanej(QEvent::Type type, int wParam)
{
    // Without a drop-down there is nothing to tell. sendEvent delivers the message synchronously,
    // before this call returns.
    if (!FDropDownControl)
        return;
    ComboMessage message(type, wParam);
    QCoreApplication::sendEvent(FDropDownControl, &message);
}

void TVevavuCombo::DropDown()
{
    QPointer<TVevavuCombo> self(this);
    // An OnDropDown handler may assign the drop-down or delete the combo, so both are checked
    // after it.
    Q_EMIT OnDropDown(this);
    if (!self || !FDropDownControl)
        return;
    QPointer<QDialog> form = FDropDownControl;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // bottom() is inclusive, so +1 makes the edge exclusive for PolozenieRozwijanej. With no
    // screen, 100000 effectively turns off the clamp.
    const int workBottom = screen ? screen->availableGeometry().bottom() + 1 : 100000;
    const QPoint place = PolozenieRozwijanej(FControlPosition, mapToGlobal(QPoint(0, 0)), size(), form->size(),
                                             FInnerBtn->width(), FCtl3D, workBottom);
    form->move(place);
    // The drop-down gets the message before it is shown, and the handler may destroy it.
    WyslijDoRozwijanej(ComboMessage::DropDown, 0);
    if (!self || !form)
        return;
    // This clears a result left over from an earlier run before the window runs again.
    form->setResult(mrNone);
    // This blocks until the window closes, and the combo may be deleted meanwhile.
    const int result = Services::modal().run(*form);
    if (!self)
        return;
    // Only an OK ending computes a value; any other result goes straight to OnCloseUp.
    if (result == mrOk)
        Q_EMIT OnCalculateValue(this);
    if (!self)
        return;
    Q_EMIT OnCloseUp(this);
    if (!self)
        return;
    update();
    // The focus returns to the edit, since the drop-down held it while open.
    if (FInnerEdt && FInnerEdt->isEnabled() && isVisible())
        FInnerEdt->setFocus(Qt::OtherFocusReason);
}

void TVevavuCombo::CloseUp()
{
    QPointer<TVevavuCombo> self(this);
    // FClosing keeps Przelacz, DoExit and the text combo's deactivation handler from starting
    // another close while the signals and done() run.
    FClosing = true;
    if (FDropDownControl) {
        QPointer<QDialog> form = FDropDownControl;
        Q_EMIT OnCloseUp(this);
        if (self && form) {
            // The result is read before the message, and the drop-down learns 1 for OK and 0
            // otherwise.
            const int result = form->result();
            WyslijDoRozwijanej(ComboMessage::CloseUp, result == mrOk ? 1 : 0);
            if (form) {
                // The window keeps its result when it closes, so the waiting
                // drop-down sees how it ended.
                form->done(result == mrNone ? mrCancel : result);
                if (self && result == mrOk)
                    Q_EMIT OnCalculateValue(this);
            }
        }
        if (self) {
            update();
            if (FInnerEdt && FInnerEdt->isEnabled() && isVisible())
                FInnerEdt->setFocus(Qt::OtherFocusReason);
        }
    }
    // The flag is cleared only if the combo still exists.
    if (self)
        FClosing = false;
}

void TVevavuCombo::Przelacz()
{
    // A toggle arriving during CloseUp is dropped, so the close cannot reopen the window.
    if (FClosing)
        return;
    if (FDropDownControl && FDropDownControl->isVisible())
        CloseUp();
    else
        DropDown();
}

bool TVevavuCombo::KeyDown(QKeyEvent* event)
{
    // Alt+Down toggles the drop-down, and the key is consumed.
    if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        Przelacz();
        return true;
    }
    return false;
}

void TVevavuCombo::keyPressEvent(QKeyEvent* event)
{
    if (!KeyDown(event))
        QWidget::keyPressEvent(event);
}

void TVevavuCombo::DoExit()
{
    QPointer<TVevavuCombo> self(this);
    // FExiting keeps the edit's FocusOut filter from sending OnExitControl again while the exit
    // runs.
    FExiting = true;
    // An open drop-down is closed first, then OnExit and OnCheckRestrictions follow in that order,
    // each one only while the combo still exists.
    if (!FClosing && FDropDownControl && FDropDownControl->isVisible())
        CloseUp();
    if (self)
        Q_EMIT OnExit(this);
    if (self)
        Q_EMIT OnCheckRestrictions(this);
    if (self)
        FExiting = false;
}

// The base class only keeps the flag; the number combos also lock their spin edit.
void TVevavuCombo::Lock() { FLocked = true; }

void TVevavuCombo::UnLock() { FLocked = false; }

bool TVevavuCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FInnerEdt) {
        if (event->type() == QEvent::KeyPress && KeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusOut && !FExiting) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Losing the focus to another window or to a popup does not count as leaving the
            // control.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                QPointer<TVevavuCombo> self(this);
                // Let the edit take its value first.
                FInnerEdt->removeEventFilter(this);
                QCoreApplication::sendEvent(FInnerEdt, event);
                // If the combo was deleted, FInnerEdt must not be touched.
                if (!self)
                    return true;
                FInnerEdt->installEventFilter(this);
                Q_EMIT OnExitControl(this);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- text combo

TVevavuComboString::TVevavuComboString(QWidget* parent)
    : TVevavuCombo(cvtString, parent)
{
    // The edit has no parent here; Zbuduj reparents it into the combo.
    auto* edit = new QLineEdit;
    edit->setFrame(true);
    Zbuduj(edit);
}

QString TVevavuComboString::Value() const { return FInnerEdt->text(); }

void TVevavuComboString::SetValue(const QString& value) { FInnerEdt->setText(value); }

QString TVevavuComboString::EditMask() const { return FInnerEdt->inputMask(); }

void TVevavuComboString::SetEditMask(const QString& mask) { FInnerEdt->setInputMask(mask); }

Qt::Alignment TVevavuComboString::Alignment() const { return FInnerEdt->alignment(); }

void TVevavuComboString::SetAlignment(Qt::Alignment alignment) { FInnerEdt->setAlignment(alignment); }

bool TVevavuComboString::GetEditReadOnly() const { return FInnerEdt->isReadOnly(); }

void TVevavuComboString::SetEditReadOnly(bool value) { FInnerEdt->setReadOnly(value); }

void TVevavuComboString::AssignDropDownControl(QDialog* control)
{
    // The filter moves from the old drop-down to the new one, so only the assigned window is
    // watched.
    if (FDropDownControl)
        FDropDownControl->removeEventFilter(this);
    TVevavuCombo::AssignDropDownControl(control);
    if (control)
        control->installEventFilter(this);
}

bool TVevavuComboString::eventFilter(QObject* watched, QEvent* event)
{
    // A drop-down window that loses activation, for example to a click outside it, closes unless a
    // close is already under way. Returning false lets the dialog still handle the event.
    if (FDropDownControl && watched == FDropDownControl && event->type() == QEvent::WindowDeactivate) {
        if (FDropDownControl->isVisible() && !FClosing)
            CloseUp();
        return false;
    }
    if (watched == FInnerEdt) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // With FEnterAsTab, Enter moves the focus on as Tab would, and the key is consumed.
            if (FEnterAsTab && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                focusNextChild();
                return true;
            }
        }
        if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Any key release except Escape and auto-repeats opens or closes the drop-down when
            // AutoDropDown is on and the button is shown.
            if (FAutoDropDown && FDropDownControl && ButtonVisible() && !FClosing && key->key() != Qt::Key_Escape
                && !key->isAutoRepeat()) {
                // An OK or Cancel result here means the window has just closed. Clearing it
                // swallows this one release, so the next release toggles again.
                const int result = FDropDownControl->result();
                if (result == mrOk || result == mrCancel)
                    FDropDownControl->setResult(mrNone); // the key that closed it
                else
                    Przelacz();
                return false;
            }
        }
    }
    return TVevavuCombo::eventFilter(watched, event);
}

// ---- number combos

TVevavuComboNumber::TVevavuComboNumber(TVevavuComboValueType type, RestrictedSpinEdit* spin, QWidget* parent)
    : TVevavuCombo(type, parent)
    , FSpin(spin)
{
    // The spin edit becomes the inner edit, and its own Alt+Down signal toggles the drop-down.
    Zbuduj(spin);
    connect(spin, &RestrictedSpinEdit::AltDown, this, [this] { Przelacz(); });
}

// Only the horizontal part is reported.
Qt::Alignment TVevavuComboNumber::Alignment() const { return FSpin->alignment() & Qt::AlignHorizontal_Mask; }

void TVevavuComboNumber::SetAlignment(Qt::Alignment alignment)
{
    // Only the horizontal bits change; the spin's vertical alignment is kept.
    FSpin->setAlignment((alignment & Qt::AlignHorizontal_Mask) | (FSpin->alignment() & Qt::AlignVertical_Mask));
}

bool TVevavuComboNumber::EnterAsTab() const { return FSpin->EnterAsTab(); }
void TVevavuComboNumber::SetEnterAsTab(bool value) { FSpin->SetEnterAsTab(value); }
bool TVevavuComboNumber::UseThousandsSeparator() const { return FSpin->UseThousandsSeparator(); }
void TVevavuComboNumber::SetUseThousandsSeparator(bool value) { FSpin->SetUseThousandsSeparator(value); }
bool TVevavuComboNumber::AllowMouseScroll() const { return FSpin->AllowMouseScroll(); }
void TVevavuComboNumber::SetAllowMouseScroll(bool value) { FSpin->SetAllowMouseScroll(value); }
QImage TVevavuComboNumber::AdditionalBmp() const { return FSpin->AdditionalBmp(); }
void TVevavuComboNumber::SetAdditionalBmp(const QImage& picture) { FSpin->SetAdditionalBmp(picture); }
bool TVevavuComboNumber::AdditionalShow() const { return FSpin->AdditionalShow(); }
void TVevavuComboNumber::SetAdditionalShow(bool value) { FSpin->SetAdditionalShow(value); }
TVevavuComboControlPosition TVevavuComboNumber::AdditionalPosition() const { return FSpin->AdditionalPosition(); }
void TVevavuComboNumber::SetAdditionalPosition(TVevavuComboControlPosition p) { FSpin->SetAdditionalPosition(p); }
bool TVevavuComboNumber::GetEditReadOnly() const { return FSpin->isReadOnly(); }
void TVevavuComboNumber::SetEditReadOnly(bool value) { FSpin->setReadOnly(value); }

void TVevavuComboNumber::Lock()
{
    TVevavuCombo::Lock();
    // The spin edit is locked too, which decides below whether ZapiszWartosc shows the value
    // again.
    FSpin->SetLocked(true);
}

void TVevavuComboNumber::UnLock()
{
    TVevavuCombo::UnLock();
    FSpin->SetLocked(false);
}

// Only the shown value is set to 0; the real value is left as it was.
void TVevavuComboNumber::Reset() { FSpin->SetShownValue(0); }

void TVevavuComboNumber::ZapiszWartosc(double value)
{
    // The value is clamped to the spin's range before it is stored anywhere.
    const double x = FSpin->Clamp(value);
    FUpdating = true;
    FSpin->SetShownValue(x);
    FSpin->SetRealValueF(x);
    const double restricted = FSpin->RestrictedValueF();
    // A positive restricted value is lowered to the new value when that is not above it. For
    // example, restricted 50 and x 30 give 30, x 70 leaves 50, and a restricted value of 0 is
    // never touched.
    if (restricted > 0 && x <= restricted)
        FSpin->SetRestrictedValueF(x);
    // A locked or focused spin gets the shown value set again after the real value is stored.
    if (FSpin->Locked() || FSpin->hasFocus())
        FSpin->SetShownValue(x);
    FUpdating = false;
    // One Change message goes out after all the updates, instead of one per text change.
    WyslijDoRozwijanej(ComboMessage::Change, 0);
    update();
}

TVevavuComboInteger::TVevavuComboInteger(QWidget* parent)
    : TVevavuComboNumber(cvtInteger, new TVevavuSCIntSpinEdit, parent)
{
}

// int() truncates toward zero, so a stored 2.9 reads as 2 and -2.9 as -2.
int TVevavuComboInteger::Value() const { return int(FSpin->RealValueF()); }
int TVevavuComboInteger::RestrictedValue() const { return int(FSpin->RestrictedValueF()); }
void TVevavuComboInteger::SetRestrictedValue(int value) { FSpin->SetRestrictedValueF(value); }
int TVevavuComboInteger::MinValue() const { return int(FSpin->MinValueF()); }
void TVevavuComboInteger::SetMinValue(int value) { FSpin->SetMinValueF(value); }
int TVevavuComboInteger::MaxValue() const { return int(FSpin->MaxValueF()); }
void TVevavuComboInteger::SetMaxValue(int value) { FSpin->SetMaxValueF(value); }
int TVevavuComboInteger::Increment() const { return int(FSpin->IncrementF()); }
void TVevavuComboInteger::SetIncrement(int value) { FSpin->SetIncrementF(value); }
int TVevavuComboInteger::LargeIncrement() const { return int(FSpin->LargeIncrementF()); }
void TVevavuComboInteger::SetLargeIncrement(int value) { FSpin->SetLargeIncrementF(value); }

TVevavuComboFloat::TVevavuComboFloat(QWidget* parent)
    : TVevavuComboNumber(cvtFloat, new TVevavuSCFloatSpinEdit, parent)
{
}

double TVevavuComboFloat::Value() const { return FSpin->RealValueF(); }
double TVevavuComboFloat::RestrictedValue() const { return FSpin->RestrictedValueF(); }
void TVevavuComboFloat::SetRestrictedValue(double value) { FSpin->SetRestrictedValueF(value); }
double TVevavuComboFloat::MinValue() const { return FSpin->MinValueF(); }
void TVevavuComboFloat::SetMinValue(double value) { FSpin->SetMinValueF(value); }
double TVevavuComboFloat::MaxValue() const { return FSpin->MaxValueF(); }
void TVevavuComboFloat::SetMaxValue(double value) { FSpin->SetMaxValueF(value); }
double TVevavuComboFloat::Increment() const { return FSpin->IncrementF(); }
void TVevavuComboFloat::SetIncrement(double value) { FSpin->SetIncrementF(value); }
double TVevavuComboFloat::LargeIncrement() const { return FSpin->LargeIncrementF(); }
void TVevavuComboFloat::SetLargeIncrement(double value) { FSpin->SetLargeIncrementF(value); }
// The cast holds because the constructor always passes a TVevavuSCFloatSpinEdit as FSpin.
int TVevavuComboFloat::DecimalPlaces() const { return static_cast<TVevavuSCFloatSpinEdit*>(FSpin)->DecimalPlaces(); }
void TVevavuComboFloat::SetDecimalPlaces(int places)
{
    static_cast<TVevavuSCFloatSpinEdit*>(FSpin)->SetDecimalPlaces(places);
}

} // namespace davevo
