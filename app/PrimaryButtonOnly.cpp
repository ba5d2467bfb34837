/*
 * Drops presses and double clicks of non-primary mouse buttons that land on a button where they
 * enter the window, and drops the releases that follow them.
 */
#include "app/PrimaryButtonOnly.h"

InputVerdict PrimaryButtonOnly::judge(const InputEvent &event)
{
    if (!event.atWindow)
        return InputVerdict::Pass;
    switch (event.kind) {
    case InputEvent::Kind::ButtonPress:
    case InputEvent::Kind::ButtonDoubleClick:
        if (event.button == Qt::LeftButton || !event.onAButton)
            return InputVerdict::Pass;
        // Remembered, so that this button's later release is dropped too.
        m_dropped.drop(event.button);
        return InputVerdict::Drop;
    case InputEvent::Kind::ButtonRelease:
        return m_dropped.takeRelease(event.button) ? InputVerdict::Drop : InputVerdict::Pass;
    default:
        return InputVerdict::Pass;
    }
}
