#pragma once

#include "app/DroppedPresses.h"
#include "app/InputEvent.h"

#include <QList>

#include <functional>

// Input already on its way when a window comes up or a box goes is meant for
// what the person saw, not for the window that is now in front: the second
// Space or click of a double press on "Sair" must not answer the box that the
// first one opened, and keys typed ahead of an answer must not reach what
// comes up or lies beneath. So for a moment after a window of the program
// comes up (a box, a dialog, the results) and after a box closes, every key
// press and release and every mouse press in the program is dropped; a
// dropped press takes its release along. The moment starts again when the
// window is first shown on screen, which a window manager may do a while
// after the program asked. A person cannot see and react to a window within
// that moment, so no deliberate key or click is lost.
//
// Pure: it sees records of events and windows and reads an injected clock.
// The program has one, which InputGate makes; the static functions reach it.
class TypeAheadGuard
{
public:
    // Monotonic time in milliseconds.
    using Clock = std::function<qint64()>;

    TypeAheadGuard();
    ~TypeAheadGuard();
    TypeAheadGuard(const TypeAheadGuard &) = delete;
    TypeAheadGuard &operator=(const TypeAheadGuard &) = delete;

    // The moment, in milliseconds: never shorter than the desktop's
    // double-click interval, so that the second press of a double press,
    // whose first opened a box, is covered whole.
    static int moment();
    // The moment of a window that comes up by itself, in the middle of
    // whatever the person was doing (the results when the time runs out):
    // a click already on its way, and the second of its double click, must
    // pass before the person can have seen the window at all.
    static int unaskedMoment();

    // Starts the program's moment, or makes it last `ms` from now if it
    // would end sooner. Without a guard there is nothing to start.
    static void hold(int ms = moment());
    // Whether the program's guard drops input right now.
    static bool holding();
    // `window`, when it comes up, holds input for the unasked moment.
    static void comesUnasked(const void *window);

    // Tests put a clock of their own in place of the system's; an empty one
    // puts the system's back.
    static void setClock(Clock clock);

    // A window of the kind a person deals with came up (asked to show), or
    // was first shown on screen.
    void windowCameUp(const void *window, bool onScreen);
    void windowOnScreen(const void *window);
    void windowWentAway(const void *window);

    void start(int ms);
    bool over() const;
    InputVerdict judge(const InputEvent &event);

private:
    int momentOf(const void *window) const;

    qint64 m_until = 0;
    DroppedPresses m_droppedPresses;
    QList<const void *> m_unasked;
    // Shown but not yet on screen, with the moment each holds.
    QList<std::pair<const void *, int>> m_awaitingScreen;
};
