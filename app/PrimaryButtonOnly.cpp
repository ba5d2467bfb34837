#include "app/PrimaryButtonOnly.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

QWidget *widgetOf(const QWindow *window)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows)
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// Whether a press at `position` in `window` would reach a button the user
// can use now.
bool landsOnAButton(const QWindow *window, QPointF position)
{
    QWidget *top = widgetOf(window);
    if (!top)
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != top)
        return false;
    return qobject_cast<QAbstractButton *>(top->childAt(position.toPoint())) != nullptr;
}

} // namespace

PrimaryButtonOnly::PrimaryButtonOnly(QObject *parent) : QObject(parent) {}

bool PrimaryButtonOnly::eventFilter(QObject *watched, QEvent *event)
{
    // Judged at the window, before Qt picks the control and gives it the focus.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton ||
            !landsOnAButton(static_cast<QWindow *>(watched), mouse->position()))
            return false;
        m_dropped.drop(*mouse);
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease:
        return m_dropped.takeRelease(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}
