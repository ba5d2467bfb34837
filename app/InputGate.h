#pragma once

#include "app/HeldKeys.h"
#include "app/PrimaryButtonOnly.h"
#include "app/TypeAheadGuard.h"

#include <QPointer>

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QObject;

// Every rule that judges input before the controls do, in one ordered list
// (take, in InputGate.cpp), read top to bottom in the order they act:
//
// 1. held keys (HeldKeys): a key held before a window came up, the repeats
//    of a held key, and held commands;
// 2. the moment after a window comes up or a box goes (TypeAheadGuard);
// 3. the primary button only (PrimaryButtonOnly): a dropped press takes its
//    release along;
// 4. what the windows watch (InputFilters::watch): frame dragging, the typed
//    codes, the question area's arrows and glides.
//
// The application hands every event to take (RaciomarApp::notify) before any
// filter, a screen reader's bridge installed at any time included, can see
// it. Steps 1 to 3 are pure rules that judge a record of the event; this
// class turns Qt's events into those records and acts on the answers, and is
// the only part that knows Qt's event plumbing. The watchers of step 4 see
// what the rules let through, from a filter on the application.
//
// Rules that truly depend on one control's state live with the control:
// - a button is pressed on its release, and takes no repeat: a held Space
//   presses it once (QAbstractButton, under every control built on
//   controls/PlainButton); an option is answered by the pointer on a release
//   over it (questions/TLMDRadioButton);
// - a held arrow brings an answer out of view into view once and then does
//   nothing more (questions/TScrollBox): only the question area knows what is
//   in view;
// - Esc, held or not, never closes the results window (resulta/TResultados).
class InputGate
{
public:
    // Whether the key of an event is down at this moment; empty when the
    // platform cannot tell.
    using KeyboardQuery = std::function<std::optional<bool>(const QKeyEvent &)>;

    explicit InputGate(KeyboardQuery keyboard = platformKeyboard());
    ~InputGate();
    InputGate(const InputGate &) = delete;
    InputGate &operator=(const InputGate &) = delete;

    // The X server's keymap on X11; none elsewhere.
    static KeyboardQuery platformKeyboard();

    // Whether `receiver` is where a key event stops first: the keyboard
    // grabber, else the control that has the focus of its window, else that
    // window. A key the control ignores then travels up through its parents;
    // whatever judges keys judges each one there, once.
    static bool isFirstReceiver(const QObject *receiver);

    // Sees `event` on its way to `receiver` and true takes it: dropped, or
    // sent on in its place (flagged as a repeat, or behind a release).
    bool take(QObject *receiver, QEvent *event);

private:
    void windowEvent(QObject *receiver, QEvent *event);
    InputVerdict judge(const InputEvent &record);

    KeyboardQuery m_keyboard;
    HeldKeys m_heldKeys;
    TypeAheadGuard m_typeAhead;
    PrimaryButtonOnly m_primaryButton;
};
