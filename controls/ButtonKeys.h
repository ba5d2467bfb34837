#pragma once

#include <QKeyEvent>

// Qt's buttons also answer Select, Escape and the arrows (which move the
// focus). The program's buttons leave those to their window and take only a
// plain Space, which QAbstractButton turns into a press on its release.
namespace ButtonKeys {

inline bool isPress(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
}

} // namespace ButtonKeys
