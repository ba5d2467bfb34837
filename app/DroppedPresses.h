#pragma once

#include <QMouseEvent>

// The mouse buttons whose press a filter dropped. The release of such a press
// goes the same way; the release of any other press is still awaited by the
// control that took it.
class DroppedPresses
{
public:
    void drop(const QMouseEvent &press) { m_buttons |= press.button(); }

    // Whether `release` ends a dropped press, which is then forgotten; the
    // release is then taken (accepted) too, to be dropped the same way.
    bool takeRelease(QMouseEvent &release)
    {
        if (!(m_buttons & release.button()))
            return false;
        m_buttons &= ~release.button();
        release.accept();
        return true;
    }

private:
    Qt::MouseButtons m_buttons;
};
