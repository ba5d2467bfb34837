#include "app/TypeAheadGuard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

QPointer<TypeAheadGuard> current;

qint64 systemNow()
{
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return since.elapsed();
}

TypeAheadGuard::Clock &guardClock()
{
    static TypeAheadGuard::Clock now = systemNow;
    return now;
}

// A window the person is meant to deal with: hints, menus and completion
// lists come and go under the mouse and the keys and hold nothing up.
bool comesUpInFront(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

TypeAheadGuard::TypeAheadGuard(QObject *parent) : QObject(parent)
{
    current = this;
}

TypeAheadGuard::~TypeAheadGuard() = default;

int TypeAheadGuard::moment()
{
    const int doubleClick = qGuiApp ? qGuiApp->styleHints()->mouseDoubleClickInterval() : 0;
    return qMax(500, doubleClick);
}

int TypeAheadGuard::unaskedMoment()
{
    return 2 * moment();
}

void TypeAheadGuard::hold(int ms)
{
    if (current)
        current->start(ms);
}

bool TypeAheadGuard::holding()
{
    return current && !current->over();
}

void TypeAheadGuard::comesUnasked(QWidget *window)
{
    if (!current || !window)
        return;
    current->m_unasked.removeIf([](const QPointer<QWidget> &gone) { return !gone; });
    current->m_unasked.append(window);
}

void TypeAheadGuard::setClock(Clock now)
{
    guardClock() = now ? std::move(now) : Clock(systemNow);
}

void TypeAheadGuard::start(int ms)
{
    m_until = qMax(m_until, guardClock()() + ms);
}

bool TypeAheadGuard::over() const
{
    return guardClock()() >= m_until;
}

int TypeAheadGuard::momentOf(const QWidget *window) const
{
    for (const QPointer<QWidget> &unasked : m_unasked)
        if (unasked == window)
            return unaskedMoment();
    return moment();
}

void TypeAheadGuard::windowShown(QWidget *window)
{
    const int ms = momentOf(window);
    start(ms);
    m_awaitingScreen.removeIf([](const auto &entry) { return !entry.first; });
    if (QWindow *handle = window->windowHandle(); handle && !handle->isExposed())
        m_awaitingScreen.append({handle, ms});
}

void TypeAheadGuard::windowExposed(QWindow *window)
{
    if (!window->isExposed())
        return;
    for (qsizetype i = 0; i < m_awaitingScreen.size(); ++i) {
        if (m_awaitingScreen.at(i).first == window) {
            start(m_awaitingScreen.at(i).second);
            m_awaitingScreen.removeAt(i);
            return;
        }
    }
}

bool TypeAheadGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && comesUpInFront(static_cast<QWidget *>(watched)))
            windowShown(static_cast<QWidget *>(watched));
        return false;
    case QEvent::Expose:
        if (watched->isWindowType() && !m_awaitingScreen.isEmpty())
            windowExposed(static_cast<QWindow *>(watched));
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (over())
            return false;
        // Accepting the override keeps the key from being tried as a shortcut
        // (an access key of the next box); the key itself is then dropped here.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (over())
            return false;
        // A double click comes as an extra event right after its press.
        if (event->type() == QEvent::MouseButtonPress)
            m_droppedPresses.drop(*static_cast<QMouseEvent *>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        return m_droppedPresses.takeRelease(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}
