/*
 * Delivers keys and mouse clicks directly to a widget with QApplication::sendEvent, each as a
 * press followed by a release. Tests can then drive widgets without a display or real input.
 */
#pragma once

// Small helpers that deliver keys and clicks to widgets without a display.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace davevo::test {

inline void nacisnij(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

inline void wpisz(QWidget* target, const QString& text)
{
    // Letters go with the upper-case code, which is how Qt's letter key codes are numbered, while
    // the character itself travels as the event text. A lower-case letter therefore still arrives
    // as typed.
    for (QChar c : text)
        nacisnij(target, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier, QString(c));
}

// By default this clicks the left button two pixels in from the top-left corner.
inline void kliknij(QWidget* target, QPoint at = QPoint(2, 2), Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace davevo::test
