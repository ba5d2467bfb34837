#pragma once

#include <QString>

class QWidget;

// Everything the program asks of the desktop goes through this one seam:
// message boxes, system sounds, handing an address to the shell and ending
// the run. Tests install their own implementation to answer boxes and watch
// what the program did, with no display server.
class Desktop
{
public:
    enum class Box { Error, Information, Confirmation, Plain };
    enum class Answer { Ok, Yes, No, Closed };
    enum class Sound { Error, Question };

    virtual ~Desktop() = default;

    // Shows a modal box centred on the screen and returns how it was left.
    // A confirmation box answers Yes, No (its button or Esc) or Closed (its own
    // close control, or a run that ended because the program is terminating).
    virtual Answer showMessage(Box box, const QString &title, const QString &text) = 0;
    // Closes every box still open, as if closed without choosing: each answers Closed.
    virtual void dismissMessages() = 0;
    virtual void playSound(Sound sound) = 0;
    virtual void openAddress(const QString &address) = 0;

    // Asks every running event loop to end; modal loops end as cancelled.
    // Repeating the request has no further effect.
    virtual void requestTerminate() = 0;
    virtual bool terminating() const = 0;

    static Desktop &current();
    // Installs a replacement (tests); passing nullptr restores the system desktop.
    static void install(Desktop *desktop);
};
