#include "app/TypeAheadGuard.h"

#include "app/InputFilters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<TypeAheadGuard> current;
}

TypeAheadGuard::TypeAheadGuard(QObject *parent) : QObject(parent)
{
    current = this;
}

TypeAheadGuard::~TypeAheadGuard() = default;

void TypeAheadGuard::hold()
{
    if (!qApp)
        return;
    if (!current)
        InputFilters::install();
    current->m_until.setRemainingTime(holdMs);
}

bool TypeAheadGuard::holding()
{
    return current && !current->m_until.hasExpired();
}

bool TypeAheadGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Hints come and go under the mouse; only a real window counts.
        if (!m_until.hasExpired() && watched->isWidgetType()) {
            const auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && window->windowType() != Qt::ToolTip)
                m_until.setRemainingTime(holdMs);
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (m_until.hasExpired())
            return false;
        // Accepting the override keeps the key from being tried as a shortcut
        // (an access key of the next box); the key itself is then dropped here.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_until.hasExpired())
            return false;
        // A double click comes as an extra event right after its press.
        if (event->type() == QEvent::MouseButtonPress)
            m_droppedPresses.drop(*static_cast<QMouseEvent *>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_droppedPresses.takeRelease(*static_cast<QMouseEvent *>(event)))
            return false;
        event->accept();
        return true;
    default:
        return false;
    }
}
