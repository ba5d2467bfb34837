#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Gives `window` the keyboard as a window manager would for a window the user
// picks, and waits until the application has made it the active window. (Qt
// calls a dialog active as soon as the window it belongs to is, so waiting for
// the platform's word alone would return before the keys go to the dialog.)
[[nodiscard]] inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
