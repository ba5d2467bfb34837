#pragma once

#include "app/Desktop.h"

#include <QMessageBox>

// The program's standard box: Portuguese buttons, centred on the screen, and
// able to tell a press of "&Não" (or Esc) from a close through the title bar,
// which QMessageBox alone reports as its escape button.
//
// A box belongs to the window it blocks, so that the window system keeps it
// above that window and brings the two back together; it asks for no
// minimise or maximise button, and a box put out of sight all the same comes
// back when the blocked window is clicked (BoxKeeper).
//
// An access key answers the moment it is pressed, with or without Alt: the
// box's first answer is final, and keys typed right behind it are dropped
// (TypeAheadGuard) rather than reaching another button or the next window.
class MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    // `owner` is the window the box blocks; the box goes away with it.
    MessageBox(Desktop::Box box, const QString &title, const QString &text,
               QWidget *owner = nullptr);
    ~MessageBox() override;

    // Shows a box over the window in front and waits for its answer.
    static Desktop::Answer run(Desktop::Box box, const QString &title, const QString &text);
    // Closes every box still open; each answers Closed.
    static void dismissAll();

    Desktop::Answer answer() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void answerWith(QAbstractButton *button);
    QAbstractButton *buttonForAccessKey(int key) const;
    void dismiss();

    Desktop::Box m_box;
    bool m_answered = false;
    Desktop::Answer m_answer = Desktop::Answer::Closed;
};
