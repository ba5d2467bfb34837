#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// A window's control found by the object name the window gives it, as its
// own class. A missing control stops the test program at once: every check
// after it would be about something else.
template <typename T = QWidget> T *control(const QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named \"%s\"", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return found;
}
