#include "app/TypeAheadGuard.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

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

} // namespace

TypeAheadGuard::TypeAheadGuard(QObject *parent) : QObject(parent)
{
    current = this;
}

TypeAheadGuard::~TypeAheadGuard() = default;

void TypeAheadGuard::hold()
{
    if (current)
        current->start();
}

bool TypeAheadGuard::holding()
{
    return current && !current->over();
}

void TypeAheadGuard::setClock(Clock now)
{
    guardClock() = now ? std::move(now) : Clock(systemNow);
}

void TypeAheadGuard::start()
{
    m_until = guardClock()() + holdMs;
}

bool TypeAheadGuard::over() const
{
    return guardClock()() >= m_until;
}

bool TypeAheadGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Hints come and go under the mouse; only a real window counts.
        if (!over() && watched->isWidgetType()) {
            const auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->windowType() != Qt::ToolTip)
                start();
        }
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
