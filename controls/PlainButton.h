#pragma once

#include <QAbstractButton>

// What every control of the program that is pressed as a button is built on
// (the shape, speed and link buttons, the captions and the panel that act),
// so that the rules for presses reach each one the same way: only the
// primary mouse button (app/PrimaryButtonOnly), a held key presses once
// (app/HeldKeys), and a screen reader presses it through its click() slot.
// The choices (age groups, answer options) are radio buttons of their own.
//
// Qt's buttons also answer Select, Escape and the arrows (which move the
// focus). These leave those to their window and take only a plain Space,
// which QAbstractButton turns into a press on its release; a press the focus
// leaves is dropped, as is a mouse press dragged off.
class PlainButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PlainButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
