#include "frame/ScreenKeeper.h"

#include "app/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

ScreenKeeper::ScreenKeeper(QWidget *window, std::function<int()> stripHeight)
    : QObject(window), m_window(window), m_stripHeight(std::move(stripHeight))
{
    Q_ASSERT(window && window->isWindow());
    window->installEventFilter(this);
}

bool ScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The window's handle, and with it its screen, is final once it is shown.
    if (event->type() != QEvent::Show || watched != m_window || m_watching)
        return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    QWindow *handle = m_window->windowHandle();
    if (!handle)
        return false;
    m_watching = true;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
        follow(screen);
        keepOnItsScreen();
    });
    // A removed screen moves its windows to another one (screenChanged); the
    // primary one may then change its room too.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenKeeper::keepOnItsScreen);
    follow(handle->screen());
    return false;
}

void ScreenKeeper::follow(QScreen *screen)
{
    disconnect(m_screenRoom);
    if (screen)
        m_screenRoom =
            connect(screen, &QScreen::availableGeometryChanged, this, &ScreenKeeper::keepWithin);
}

void ScreenKeeper::keepOnItsScreen()
{
    if (m_window && m_window->screen())
        keepWithin(m_window->screen()->availableGeometry());
}

void ScreenKeeper::keepWithin(const QRect &available)
{
    if (!m_window || !m_window->isVisible() || available.isEmpty())
        return;
    const QRect frame = m_window->frameGeometry();
    // The strip starts under the border the window system draws, if any.
    const int strip = m_window->geometry().top() - frame.top() + m_stripHeight();
    const QPoint place = ScreenPlacement::keptWithin(frame, strip, available);
    if (place != frame.topLeft())
        m_window->move(place);
}
