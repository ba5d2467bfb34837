#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

// Keeps an open box in front of the window it blocks. While a modal box is
// open, the window behind it takes no click and no key; a box out of sight
// (minimised, or left under that window) would leave the user a window that
// answers nothing until the time runs out. So whenever a window the box
// blocks becomes the active one (clicked, or given the keyboard by the
// desktop), the box is restored, raised and activated instead.
//
// Where the window system keeps a box with its owner (a dialog stays above
// the window it belongs to, comes back with it and takes its keyboard), this
// never has anything to do; it covers the desktops that do not.
//
// The keeper belongs to the box and goes away with it.
class BoxKeeper : public QObject
{
    Q_OBJECT

public:
    explicit BoxKeeper(QWidget *box);

private:
    void windowActivated(QWindow *window);
    void bringBack();

    QPointer<QWidget> m_box;
};
