#include "frame/BorderlessFrame.h"

#include "app/InputFilters.h"
#include "app/ScreenPlacement.h"
#include "frame/ScreenKeeper.h"
#include "frame/WindowDecorations.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWindow>

BorderlessFrame::BorderlessFrame(QWidget *window, QWidget *titleStrip, QWidget *closeButton)
    : QObject(window), m_window(window), m_titleStrip(titleStrip), m_closeButton(closeButton)
{
    Q_ASSERT(window && window->isWindow());
    Q_ASSERT(titleStrip && titleStrip->window() == window);

    // Changing the flags of a shown window hides it.
    const bool wasVisible = window->isVisible();
    // A dialog stays a dialog, so that it keeps following its owner.
    const Qt::WindowType type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(WindowDecorations::ownTitleFlags(type));
    window->setFixedSize(window->size());
    WindowDecorations::requestBorderOnly(window);
    if (wasVisible)
        window->show();
    // A window already on screen keeps the place it has.
    m_centred = wasVisible;

    // Controls created later, such as the question panels, included.
    InputFilters::watch(window, this,
                        [this](QWidget *watched, QEvent *event) { return watch(watched, event); });
    new ScreenKeeper(
        window, [strip = QPointer<QWidget>(titleStrip)] { return strip ? strip->height() : 0; });
}

int BorderlessFrame::frameHeight() const
{
    if (!m_window)
        return 0;
    return m_window->geometry().top() - m_window->frameGeometry().top();
}

int BorderlessFrame::dragLimit() const
{
    if (!m_window)
        return 0;
    const int strip = m_titleStrip ? m_titleStrip->height() : 0;
    return frameHeight() + strip + m_window->frameGeometry().top();
}

bool BorderlessFrame::startsDrag(QPoint globalPos, QWidget *target) const
{
    if (!m_window || !target || target->window() != m_window || isCloseControl(target))
        return false;
    return globalPos.y() < dragLimit();
}

bool BorderlessFrame::isCloseControl(const QWidget *widget) const
{
    if (!m_closeButton)
        return false;
    if (widget == m_closeButton || m_closeButton->isAncestorOf(widget))
        return true;
    for (const QWidget *holder = m_closeButton->parentWidget();
         holder && holder != m_titleStrip && holder != m_window; holder = holder->parentWidget()) {
        if (holder == widget)
            return true;
    }
    return false;
}

QWidget *BorderlessFrame::controlAt(QPoint globalPos) const
{
    QWidget *hit = m_window->childAt(m_window->mapFromGlobal(globalPos));
    return hit ? hit : m_window.data();
}

// Sees the events of the window and of every control in it (InputFilters).
bool BorderlessFrame::watch(QWidget *watched, QEvent *event)
{
    if (!m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (watched != m_window || event->spontaneous())
            return false;
        if (!m_centred) {
            m_centred = true;
            // Placed by the outer frame, which only a window being shown knows.
            ScreenPlacement::centre(m_window);
        }
        // Without a window manager nobody else gives it the keyboard.
        m_window->activateWindow();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A click brings the keyboard to the window, with or without a window
        // manager to do it.
        if (!m_window->isActiveWindow())
            m_window->activateWindow();
        // A button pressed while another is held belongs to whoever has the
        // mouse already.
        if (mouse->buttons() != mouse->button())
            return false;
        m_holdingPress = false;
        m_following = false;
        const QPoint global = mouse->globalPosition().toPoint();
        // Decided on the control under the mouse, not on the receiver: a press
        // the close button leaves unhandled travels on to its parents and must
        // not turn into a drag there.
        if (!startsDrag(global, controlAt(global)))
            return false;
        mouse->accept();
        m_holdingPress = true;
        if (mouse->button() == Qt::LeftButton)
            beginMove(mouse);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_holdingPress)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() == Qt::NoButton) {
            // The release never came (the window system may keep it while it
            // moves the window); this is plain hovering again.
            m_holdingPress = false;
            endMove();
            return false;
        }
        if (m_following)
            m_window->move(m_windowAtPress + mouse->globalPosition().toPoint() - m_pressGlobal);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_holdingPress)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            endMove();
        if (mouse->buttons() == Qt::NoButton)
            m_holdingPress = false;
        return true;
    }
    case QEvent::ContextMenu: {
        // The menu a right press asks for would open on a control that never
        // saw the press.
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() != QContextMenuEvent::Mouse)
            return false;
        return startsDrag(menu->globalPos(), controlAt(menu->globalPos()));
    }
    default:
        return false;
    }
}

void BorderlessFrame::beginMove(const QMouseEvent *press)
{
    m_pressGlobal = press->globalPosition().toPoint();
    m_windowAtPress = m_window->pos();
    QWindow *handle = m_window->windowHandle();
    // The window system's own move is smoother and knows about screen edges;
    // without it (no window manager, offscreen) the window follows the mouse
    // until the button comes up.
    if (handle && handle->startSystemMove())
        return;
    m_following = true;
}

void BorderlessFrame::endMove()
{
    m_following = false;
}
