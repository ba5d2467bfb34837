#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;
class QWindow;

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
// it held at their window. So the keyboard's keys are not filtered here: the
// application hands each one over (takeFromKeyboard) before any filter, a
// bridge installed at any time included, can see it. The rest (windows
// coming up and going, a repeat offered as a shortcut) HeldKeys watches as
// a filter on the application that InputFilters::install puts there.
//
// A window answers only keys pressed after it came up: the repeats and the
// release of a key that went down before it, or before the program saw it,
// never reach it. So a key held on a button never answers the box the button
// opens.
//
// Every rule for held keys stands here, but those that depend on the state
// of one control or window, which live with it:
// - a held Space presses a button once: the button is pressed on the release
//   and takes no repeat, the repeats arriving flagged from here; Qt's
//   QAbstractButton does it for every control built on PlainButton
//   (controls/), which every pressed control is;
// - a held arrow brings an answer out of view into view once and then does
//   nothing more (questions/TScrollBox): only the question area knows what is
//   in view;
// - the repeats of a shortcut held on the results window (copy, save,
//   print), which come on as plain keys, are dropped there rather than typed
//   (TResultados::takeHeldShortcut): they are that window's commands. Esc,
//   held or not, never closes that window, so it needs no rule here.
// And it must be asked first, before any filter, which RaciomarApp::notify
// sees to.
class HeldKeys : public QObject
{
    Q_OBJECT

public:
    // Whether the key of an event is down at this moment; empty when the
    // platform cannot tell.
    using KeyboardQuery = std::function<std::optional<bool>(const QKeyEvent &)>;

    explicit HeldKeys(QObject *parent = nullptr, KeyboardQuery keyboard = platformKeyboard());

    // The X server's keymap on X11; none elsewhere.
    static KeyboardQuery platformKeyboard();

    // Whether `receiver` is where a key event stops first: the keyboard
    // grabber, else the control that has the focus of its window, else that
    // window. A key the control ignores then travels up through its parents;
    // whatever judges keys judges each one there, once.
    static bool isFirstReceiver(const QObject *receiver);

    // Judges `event` when it is a key from the keyboard at its window, and
    // true takes it: dropped, or sent on flagged as a repeat. Anything else
    // passes untouched.
    bool takeFromKeyboard(QObject *receiver, QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Verdict { Pass, AsRepeat, Drop };
    struct Key
    {
        quint64 since = 0; // when it went down here; 0 when that was never seen
        bool hasFakeRelease = false;
        quint64 fakeReleaseAt = 0; // time of its last release while still down
    };

    static quint32 idOf(const QKeyEvent &event);
    static const QWidget *receivingWindow(const QWindow *window);
    bool isRepeat(const QKeyEvent &press) const;
    bool heldBefore(const Key &key, const QWidget *window) const;
    Verdict pressVerdict(const QKeyEvent &press, const QWidget *window) const;
    Verdict takePress(const QKeyEvent &press, const QWidget *window, QObject *receiver);
    Verdict takeRelease(const QKeyEvent &release, const QWidget *window);
    static void send(QObject *receiver, const QKeyEvent &original, QEvent::Type type, bool repeat);

    KeyboardQuery m_keyboard;
    QHash<quint32, Key> m_down;
    QHash<const QWidget *, quint64> m_shownAt;
    // Advances with every key going down and every window coming up.
    quint64 m_clock = 0;
};
