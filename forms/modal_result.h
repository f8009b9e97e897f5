#pragma once

// Modal results of the program's windows and the dialog keys. A control that
// closes its window with a result (a picture button, a caption button) sets
// the result of the window it sits on before its click handler runs; a
// window hands Enter and Escape to the controls that claim them.

#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWidget;

namespace davevo {

// The values the windows return; they match QDialog's accepted (1) for OK and
// rejected (0) for no result, so a window closed without a button gives mrNone.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Sets the modal result of the window that holds `control`: a result other
// than mrNone ends a dialog with it; mrNone only clears the stored result.
void UstawModalResult(QWidget* control, int result);

// A control that reacts to Enter (its Default flag) or Escape (its Cancel
// flag) anywhere in its window.
class DialogKeyTarget {
public:
    virtual ~DialogKeyTarget() = default;
    // True when the control took the key (and clicked itself).
    virtual bool DialogKey(QKeyEvent* event) = 0;
};

// Offers Enter/Escape to every dialog-key control of `window` in creation
// order; true when one took it.
bool RozeslijKlawiszDialogowy(QWidget* window, QKeyEvent* event);

// A picture control's click: the window's result from the control's, then
// `onClick` and the control's action (unless the window went away meanwhile).
void KliknijZWynikiem(QWidget* control, int modalResult, const std::function<void()>& onClick, QAction* action);

// A drop-down menu with items pops up at the control's client point
// (-offset, offset + height); false (nothing shown) for no menu or an empty one.
bool RozwinMenuPod(QWidget* control, QMenu* menu, int offset);

// A picture control's mouse release: `click` when the left button was pressed
// (`pressed`, cleared here) and is released over the control. False when the
// click closed the control's window and the control went with it.
bool ZwolnijPrzycisk(QWidget* control, QMouseEvent* event, bool& pressed, const std::function<void()>& click);

// True for Enter or Escape pressed without Shift, Ctrl or Alt.
bool CzyKlawiszDialogowy(const QKeyEvent* event, bool enter);

// Whether a visible, enabled button takes the key: Enter when it is its
// window's default button (`isDefault`), Escape when it is the cancel one.
bool PrzyciskBierzeKlawisz(const QWidget* button, bool isDefault, bool isCancel, const QKeyEvent* event);

} // namespace davevo
