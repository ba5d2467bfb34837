#include "frame/ScreenKeeper.h"

#include "app/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

ScreenKeeper::ScreenKeeper(QWidget *window, std::function<int()> stripHeight)
    : QObject(window), m_window(window), m_stripHeight(std::move(stripHeight))
{
    Q_ASSERT(window && window->isWindow());
    window->installEventFilter(this);
    if (window->isVisible())
        watch();
}

bool ScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_window)
        watch();
    return false;
}

void ScreenKeeper::watch()
{
    // The window's handle, and with it its screen, is final once it is shown.
    if (m_watching)
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWindow *handle = m_window->windowHandle();
    if (!handle)
        return;
    m_watching = true;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
        follow(screen);
        keepOnItsScreen();
    });
    // A removed screen moves its windows to another one (screenChanged); the
    // primary one may then change its room too.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenKeeper::keepOnItsScreen);
    follow(handle->screen());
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
    // The strip starts under the border the window system draws, if any;
    // without either, the window's top edge stands for it.
    const int own = m_stripHeight ? m_stripHeight() : 0;
    const int strip = std::max(1, m_window->geometry().top() - frame.top() + own);
    const QPoint place = ScreenPlacement::keptWithin(frame, strip, available);
    if (place != frame.topLeft())
        m_window->move(place);
}

namespace {

// Gives each window its keeper the first time it is shown.
class EveryWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Menus, tooltips and completers go away by themselves.
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog))
            return false;
        if (!widget->findChild<ScreenKeeper *>(QString(), Qt::FindDirectChildrenOnly))
            new ScreenKeeper(widget);
        return false;
    }
};

} // namespace

void ScreenKeeper::keepEveryWindow()
{
    static QPointer<EveryWindow> installed;
    if (installed || !qApp)
        return;
    installed = new EveryWindow(qApp);
    qApp->installEventFilter(installed);
}
