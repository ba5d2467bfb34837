#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;

// Hands every character typed into a window to the window's own character
// handler before the control that has the keyboard focus sees it (or the
// window itself, when no control inside it has the focus).
//
// The handler gets the character by reference. Left unchanged, it goes on to
// the focused control as usual; set to QChar(0), it is swallowed; set to
// another character, the focused control gets that one instead.
//
// Characters are what the key produces, control characters included:
// Backspace is 8, Enter and Return 13, Esc 27, Ctrl+letter 1 to 26. Keys that
// produce none (Shift, arrows, function keys, Delete) never reach the handler,
// nor do Tab and Shift+Tab, which move the focus, nor Alt combinations, which
// are accelerators. Each key press reaches the handler once, however far the
// event then travels up from a control that ignores it. Keys typed into
// another window, a modal dialog of this one included, are that window's.
//
// The preview belongs to the window and goes away with it.
class KeyPreview : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QChar &key)>;

    KeyPreview(QWidget *window, Handler handler);

    QWidget *window() const { return m_window; }

    // The characters a key press stands for, as the handler receives them;
    // empty for a key that produces none.
    static QString charactersOf(const QKeyEvent &event);

private:
    bool preview(QWidget *watched, QEvent *event);

    QPointer<QWidget> m_window;
    Handler m_handler;
    // The substitute event currently being delivered, which must not be
    // previewed a second time.
    const QKeyEvent *m_substitute = nullptr;
};
