#include "app/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlacement {

QPoint placed(const QRect &frame, const QRect &available)
{
    // Each direction on its own: a window too tall but narrow enough still
    // comes up centred across.
    const auto axis = [](int start, int room, int size) {
        return size > room ? start : start + (room - size) / 2;
    };
    return {axis(available.left(), available.width(), frame.width()),
            axis(available.top(), available.height(), frame.height())};
}

QPoint keptWithin(const QRect &frame, int stripHeight, const QRect &available)
{
    const QRect strip(frame.topLeft(), QSize(frame.width(), stripHeight));
    return available.contains(strip) ? frame.topLeft() : placed(frame, available);
}

void centre(QWidget *window)
{
    // A Wayland compositor places windows itself: the program can neither
    // learn nor set where they stand.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    if (const QScreen *screen = window->screen())
        window->move(placed(window->frameGeometry(), screen->availableGeometry()));
}

} // namespace ScreenPlacement
