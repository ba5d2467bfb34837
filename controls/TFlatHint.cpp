/*
 * Replaces Qt's tool tips with one hint window, driven by an application-wide event filter. Enter
 * and Leave events name the widget under the pointer; a queued settle picks its nearest ancestor
 * with a tip and, if that is a new target, hides any hint and arms the show timer. showHint then
 * fills and places the window and arms the hide timer; clicks, keys, the wheel and deactivation
 * cancel both timers and hide the window.
 */
#include "controls/TFlatHint.h"

#include "controls/TFlatHintWindow.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace {

// Below the pointer, clear of its arrow.
constexpr QPoint cursorOffset(0, 20);

bool isSpontaneousMove(const QEvent *event)
{
    // True only for moves with no button held, so a drag does not postpone the hint.
    return event->type() == QEvent::MouseMove &&
           static_cast<const QMouseEvent *>(event)->buttons() == Qt::NoButton;
}

} // namespace

TFlatHint::TFlatHint(QObject *parent) : QObject(parent), m_window(new TFlatHintWindow)
{
    m_showTimer.setSingleShot(true);
    m_hideTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &TFlatHint::showHint);
    connect(&m_hideTimer, &QTimer::timeout, this, &TFlatHint::expire);
    qApp->installEventFilter(this);
}

TFlatHint::~TFlatHint()
{
    qApp->removeEventFilter(this);
}

void TFlatHint::setHintPause(int ms)
{
    if (ms >= 0)
        m_hintPause = ms;
}

void TFlatHint::setShortPause(int ms)
{
    if (ms >= 0)
        m_shortPause = ms;
}

void TFlatHint::setHidePause(int ms)
{
    // Unlike the other pauses, zero is refused as well.
    if (ms > 0)
        m_hidePause = ms;
}

bool TFlatHint::isHintShown() const
{
    return m_window->isVisible();
}

int TFlatHint::armedShowDelay() const
{
    // The full interval set when it was armed, not the time left.
    return m_showTimer.isActive() ? m_showTimer.interval() : -1;
}

int TFlatHint::armedHideDelay() const
{
    return m_hideTimer.isActive() ? m_hideTimer.interval() : -1;
}

void TFlatHint::hideHint()
{
    m_showTimer.stop();
    m_hideTimer.stop();
    m_window->hide();
}

bool TFlatHint::eventFilter(QObject *watched, QEvent *event)
{
    // The hint window's own events are skipped, so showing it never changes the target.
    if (!watched->isWidgetType() || watched == m_window.get())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        return true; // Qt's own tool tip never shows
    case QEvent::Enter:
        pointAt(widget);
        break;
    case QEvent::Leave:
        // Leaving a control usually means entering its parent; an Enter later in the same run
        // overrides this.
        pointAt(widget->isWindow() ? nullptr : widget->parentWidget());
        break;
    case QEvent::MouseMove:
        // The pause counts from the moment the mouse comes to rest.
        if (isSpontaneousMove(event) && m_showTimer.isActive())
            m_showTimer.start();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        // The hint of this control is done until the mouse moves to another.
        hideHint();
        break;
    default:
        break;
    }
    return false;
}

void TFlatHint::pointAt(QWidget *widget)
{
    // One move of the mouse arrives as a run of leave and enter events;
    // only where the run ends counts.
    m_underMouse = widget;
    if (m_settlePending)
        return;
    m_settlePending = true;
    // Queued so it runs after the whole run: Leave A followed by Enter B gives a single settle, on
    // B.
    QMetaObject::invokeMethod(this, &TFlatHint::settle, Qt::QueuedConnection);
}

void TFlatHint::settle()
{
    m_settlePending = false;
    QWidget *hinted = hintedWidget(m_underMouse);
    // Same target: a hint already up or due carries on undisturbed.
    if (hinted == m_target)
        return;
    const bool hintWasUp = isHintShown();
    hideHint();
    m_target = hinted;
    if (hinted)
        m_showTimer.start(hintWasUp ? m_shortPause : m_hintPause);
}

void TFlatHint::showHint()
{
    if (!m_target || !m_target->isVisible())
        return;
    m_window->setText(m_target->toolTip());
    QPoint at = QCursor::pos() + cursorOffset;
    if (const QScreen *screen = m_target->screen()) {
        const QRect room = screen->availableGeometry();
        // std::max keeps the upper bound at or above the lower, as std::clamp needs, when the box
        // is wider than the screen area; on an area from 0 to 1919, a 150-wide box stops at x
        // 1769.
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() - m_window->width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() - m_window->height())));
    }
    m_window->move(at);
    m_window->show();
    m_hideTimer.start(m_hidePause);
}

void TFlatHint::expire()
{
    // The target is kept, so this control shows no hint again until the pointer settles on
    // another.
    m_window->hide();
}

QWidget *TFlatHint::hintedWidget(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}
