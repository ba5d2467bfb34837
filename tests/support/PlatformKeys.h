#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// Keys as the platform delivers them from the keyboard: marked as the
// keyboard's, to the window that has it, which hands them on to its control
// with the focus. A press is first offered as a shortcut, as QTest does.
namespace PlatformKeys {

inline void deliver(QWindow *window, QKeyEvent &event)
{
    if (event.type() == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(window, event.timestamp(), event.key(), event.modifiers(),
                                     event.text(), event.isAutoRepeat(), event.count()))
        return;
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window, &event);
}

// The window with the keyboard: the modal one in front when there is one.
inline QWindow *windowWithTheKeyboard()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window ? window->windowHandle() : nullptr;
}

// A press or release of `key` there, flagged as a repeat or not.
inline void deliver(QKeyCombination key, bool press, bool flagged = false)
{
    QWindow *window = windowWithTheKeyboard();
    if (!window)
        return;
    const char ascii = QTest::keyToAscii(key.key());
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key.key(),
                    key.keyboardModifiers(), ascii ? QString(QLatin1Char(ascii)) : QString(),
                    flagged);
    deliver(window, event);
}

} // namespace PlatformKeys
