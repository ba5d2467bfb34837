#pragma once

#include <QKeyEvent>

// Space presses a focused button-like control when the key comes back up, the
// way push buttons behave; a press that loses the focus is dropped, like a
// mouse press dragged off. Any other key is left to the control's base class.
class SpaceTracker
{
public:
    // Returns whether the event was the Space key and has been taken.
    bool press(const QKeyEvent *event, bool enabled = true)
    {
        if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier)
            return false;
        if (!event->isAutoRepeat() && enabled)
            m_down = true;
        return true;
    }

    // Returns whether the event was the Space key and has been taken;
    // *completed tells whether it ends a press, so the control clicks.
    bool release(const QKeyEvent *event, bool *completed)
    {
        *completed = false;
        if (event->key() != Qt::Key_Space || event->isAutoRepeat())
            return false;
        *completed = m_down;
        m_down = false;
        return true;
    }

    bool isDown() const { return m_down; }
    void cancel() { m_down = false; }

private:
    bool m_down = false;
};
