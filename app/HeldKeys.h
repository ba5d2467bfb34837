#pragma once

#include "app/InputEvent.h"

#include <QHash>

// Tells a key held down from a key pressed again, whatever the platform
// reports, and keeps held keys away from windows that came up after them.
//
// X11 repeats a held key as release and press pairs sharing one timestamp,
// and Qt flags them as repeats only when it finds the press already queued
// right behind the release. When it does not (the press not read yet, a new
// window's events in between), a button would be pressed once per repeat.
// Here a release counts only while the keyboard says the key is up (the X
// server is asked); the release of a key still down, and a press with the
// time of that release, reach the controls flagged as repeats. Where the
// keyboard cannot be asked (Wayland makes its own repeats, flagged) the
// platform's flag and the keys seen going down decide.
//
// Only keys from the keyboard are judged, once, where the platform delivers
// them: at their window, before Qt hands them on to the control with the
// focus. Keys the program sends itself (these repeats among them) pass as
// they are, and so do the copies a screen reader's bridge posts back of keys
// it held at their window.
//
// A window answers only keys pressed after it came up: the repeats and the
// release of a key that went down before it, or before the program saw it,
// never reach it. So a key held on a button never answers the box the button
// opens. A repeat is never a shortcut, and the repeats of a window's command
// held down (copy, save, print on the results) are dropped: they are neither
// run again nor typed.
//
// Pure: it sees records of events and windows, and the keyboard's state comes
// with each release (InputGate asks the platform).
class HeldKeys
{
public:
    // A window came up (not again from minimised) or went.
    void windowCameUp(const void *window);
    void windowWentAway(const void *window);

    InputVerdict judge(const InputEvent &event);

private:
    struct Key
    {
        quint64 since = 0; // when it went down here; 0 when that was never seen
        bool hasFakeRelease = false;
        quint64 fakeReleaseAt = 0; // time of its last release while still down
    };

    bool isRepeat(const InputEvent &press) const;
    bool heldBefore(const Key &key, const void *window) const;
    InputVerdict pressVerdict(const InputEvent &press) const;
    InputVerdict takePress(const InputEvent &press);
    InputVerdict takeRelease(const InputEvent &release);

    QHash<quint32, Key> m_down;
    QHash<const void *, quint64> m_shownAt;
    // Advances with every key going down and every window coming up.
    quint64 m_clock = 0;
};
