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
    // a strip of the window's own across its top through which it is moved,
    // below the title bar the window system draws, if any. A window the
    // window system decorates needs none: its title bar is the strip.
    explicit ScreenKeeper(QWidget *window, std::function<int()> stripHeight = {});

    // Places the window again if its strip is not within `available`.
    void keepWithin(const QRect &available);

    // From now on, every window the program shows (boxes and dialogs, Qt's
    // own included) is kept as well, unless it already has a keeper.
    static void keepEveryWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch();
    void follow(QScreen *screen);
    void keepOnItsScreen();

    QPointer<QWidget> m_window;
    std::function<int()> m_stripHeight;
    QMetaObject::Connection m_screenRoom;
    bool m_watching = false;
};
