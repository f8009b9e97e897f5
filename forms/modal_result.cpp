/*
 * Helpers shared by the picture controls: setting the result of the dialog that holds a control,
 * running a click that may close its window, opening a drop-down menu under a control, and routing
 * Enter and Escape to the controls that claim them. The click and release paths guard the control
 * with QPointer because ending a dialog or running a handler can delete it, and they stop or tell
 * the caller when that happened.
 */
#include "forms/modal_result.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace davevo {

void UstawModalResult(QWidget* control, int result)
{
    if (!control)
        return;
    // Only a control whose top-level widget is a QDialog has a result to set; on any other window
    // the call does nothing.
    auto* dialog = qobject_cast<QDialog*>(control->window());
    if (!dialog)
        return;
    if (result != mrNone)
        dialog->done(result);
    else
        dialog->setResult(mrNone);
}

void KliknijZWynikiem(QWidget* control, int modalResult, const std::function<void()>& onClick, QAction* action)
{
    // Guards are taken before the result is set, so a control destroyed while the dialog ends
    // skips onClick, and a vanished action is not triggered.
    QPointer<QWidget> self(control);
    QPointer<QAction> act(action);
    UstawModalResult(control, modalResult);
    if (!self)
        return;
    onClick();
    if (self && act)
        act->trigger();
}

bool RozwinMenuPod(QWidget* control, QMenu* menu, int offset)
{
    if (!menu || menu->actions().isEmpty())
        return false;
    // A negative offset counts as 0. For example, offset 2 on a control 23 high opens the menu at
    // client point (-2, 25).
    const int a = std::max(0, offset);
    menu->popup(control->mapToGlobal(QPoint(-a, a + control->height())));
    return true;
}

bool ZwolnijPrzycisk(QWidget* control, QMouseEvent* event, bool& pressed, const std::function<void()>& click)
{
    const bool clicked =
        pressed && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
    pressed = false;
    QPointer<QWidget> self(control);
    if (clicked)
        click();
    // False tells the caller the control was destroyed during the click, so it must not touch its
    // own members.
    return !self.isNull();
}

bool CzyKlawiszDialogowy(const QKeyEvent* event, bool enter)
{
    // Only Shift, Ctrl and Alt block the key; other modifiers, such as the keypad flag on Enter,
    // do not.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held)
        return false;
    if (enter)
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    return event->key() == Qt::Key_Escape;
}

bool PrzyciskBierzeKlawisz(const QWidget* button, bool isDefault, bool isCancel, const QKeyEvent* event)
{
    const bool take = (isDefault && CzyKlawiszDialogowy(event, true)) || (isCancel && CzyKlawiszDialogowy(event, false));
    // isVisibleTo the window, so a button on a hidden page of a visible window does not take the
    // key.
    return take && button->isVisibleTo(button->window()) && button->isEnabled();
}

bool RozeslijKlawiszDialogowy(QWidget* window, QKeyEvent* event)
{
    if (!window)
        return false;
    // findChildren searches the whole tree. Widgets of another top-level window parented here are
    // skipped, dynamic_cast finds the controls that implement the interface, and the first one
    // that takes the key ends the search.
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->window() != window)
            continue;
        if (auto* target = dynamic_cast<DialogKeyTarget*>(child)) {
            if (target->DialogKey(event))
                return true;
        }
    }
    return false;
}

} // namespace davevo
