#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QScreen;

// Keeps a window within reach when the room on its screen changes (a new
// resolution, a monitor removed, a new scale): once its title strip is no
// longer wholly within the available area, the window is placed again by the
// rule it came up by (ScreenPlacement). Where the compositor places windows
// itself (Wayland), nothing is moved.
//
// The keeper belongs to the window and goes away with it; it starts watching
// when the window is first shown.
class ScreenKeeper : public QObject
{
    Q_OBJECT

public:
    // `stripHeight` gives the current height, in the window's coordinates, of
    // the strip across the top through which the window is moved.
    ScreenKeeper(QWidget *window, std::function<int()> stripHeight);

    // Places the window again if its strip is not within `available`.
    void keepWithin(const QRect &available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QScreen *screen);
    void keepOnItsScreen();

    QPointer<QWidget> m_window;
    std::function<int()> m_stripHeight;
    QMetaObject::Connection m_screenRoom;
    bool m_watching = false;
};
