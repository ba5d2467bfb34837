#pragma once

#include <QMouseEvent>

// Turns a left-button press and a release over the same control into one
// click, the way push buttons behave: dragging off before releasing cancels.
class ClickTracker
{
public:
    // Returns whether the press starts a click.
    bool press(const QMouseEvent *event)
    {
        m_down = event->button() == Qt::LeftButton;
        return m_down;
    }

    // Returns whether the release completes a click.
    bool release(const QMouseEvent *event, bool inside)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool clicked = m_down && inside;
        m_down = false;
        return clicked;
    }

    bool isDown() const { return m_down; }
    void cancel() { m_down = false; }

private:
    bool m_down = false;
};
