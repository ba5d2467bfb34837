#pragma once

#include <qnamespace.h>

// The mouse buttons whose press a rule dropped. The release of such a press
// goes the same way; the release of any other press is still awaited by the
// control that took it.
class DroppedPresses
{
public:
    void drop(Qt::MouseButton button) { m_buttons |= button; }

    // Whether a release of `button` ends a dropped press, which is then
    // forgotten: the release is to be dropped too.
    bool takeRelease(Qt::MouseButton button)
    {
        if (!(m_buttons & button))
            return false;
        m_buttons &= ~button;
        return true;
    }

private:
    Qt::MouseButtons m_buttons;
};
