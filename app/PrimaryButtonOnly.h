#pragma once

#include "app/DroppedPresses.h"
#include "app/InputEvent.h"

// Only the primary mouse button presses a button, chooses an age or answers a
// question.
//
// Qt hands a press of any mouse button to the control under the mouse and
// gives that control the focus on the way, before any handler of the control
// can decline it; for an option the focus is the answer. Presses of the other
// buttons (right, middle, a touchpad's two-finger tap, back, forward) that
// land on a button of any kind are therefore dropped where they enter the
// window, with their double clicks and their releases. Everywhere else they go
// on as usual: the name field keeps its context menu, and a window that a box
// blocks, which lets no press through anyway, is left alone.
//
// Pure: InputGate tells it where a press would land.
class PrimaryButtonOnly
{
public:
    InputVerdict judge(const InputEvent &event);

private:
    DroppedPresses m_dropped;
};
