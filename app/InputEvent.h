#pragma once

#include <QtGlobal>
#include <qnamespace.h>

// One event from the keyboard or the pointer, as the input rules judge it:
// only what they look at, in plain values, so that every rule can be tried
// from a table without a window (InputGate turns Qt's events into these).
struct InputEvent
{
    enum class Kind {
        KeyPress,
        KeyRelease,
        ShortcutOffer, // a key press offered as a shortcut, before it comes as a press
        ButtonPress,
        ButtonDoubleClick,
        ButtonRelease,
    };

    Kind kind = Kind::KeyPress;
    // The window the event goes to; only compared, never followed.
    const void *window = nullptr;

    // Keys: which key (its scan code, else its Qt key for keys the program
    // sends itself), the platform's time stamp, and its repeat flag.
    quint32 key = 0;
    quint64 time = 0;
    bool autoRepeat = false;
    // Straight from the keyboard, at the window it delivers keys to.
    bool fromKeyboard = false;
    // Where a key stops first (the control with the focus, else its window);
    // a key travelling up from a control that ignored it is judged once.
    bool firstStop = true;
    // Whether the key is down at this moment, for a release from the
    // keyboard; unset when the platform cannot tell.
    bool downKnown = false;
    bool downNow = false;
    // A command of the window it goes to (copy, save, print).
    bool shortcut = false;

    // The pointer: which button, and whether the press would land on a
    // button, an option or an age the user can use now. Judged at the
    // window, before Qt picks the control and gives it the focus.
    Qt::MouseButton button = Qt::NoButton;
    bool atWindow = false;
    bool onAButton = false;

    bool isKey() const
    {
        return kind == Kind::KeyPress || kind == Kind::KeyRelease || kind == Kind::ShortcutOffer;
    }
};

// What a rule answers: let the event through, drop it, send it on flagged
// as a repeat, or let it through after the release its key still owes.
enum class InputVerdict { Pass, Drop, AsRepeat, AfterItsRelease };
