/*
 * Turns the bar's arrow and trough actions, and requested positions, into queued glides that run
 * one at a time, each moving the value in steps on a precise timer; cameToRest is emitted once the
 * queue is empty. onAction and glideTo only enqueue. startNext takes the next glide, makes its
 * first move at once and starts the timer, and moveOnce makes each later move, handing back to
 * startNext after the last.
 */
#include "questions/SmoothScrollBar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

SmoothScrollBar::SmoothScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(lineStep);
    setPageStep(pageStep);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(moveIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SmoothScrollBar::moveOnce);
    connect(this, &QAbstractSlider::actionTriggered, this, &SmoothScrollBar::onAction);
    setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgb(155,193,225); width: 16px; margin: 16px 0 16px 0; border: none; }"
        "QScrollBar::handle:vertical { background: rgb(120,160,200); min-height: 20px; border: none; }"
        "QScrollBar::handle:vertical:hover { background: rgb(80,125,170); }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {"
        "  background: rgb(135,175,210); height: 16px; border: none; subcontrol-origin: margin; }"
        "QScrollBar::add-line:vertical { subcontrol-position: bottom; }"
        "QScrollBar::sub-line:vertical { subcontrol-position: top; }"
        "QScrollBar::add-line:vertical:hover, QScrollBar::sub-line:vertical:hover { background: rgb(100,145,190); }"
        "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 7px; height: 7px; background: rgb(0,61,121); }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

void SmoothScrollBar::onAction(int action)
{
    int step = 0;
    int moves = 0;
    switch (action) {
    // Equal moves per action: a line step is 36 / 4 = 9 px four times, a page step 360 / 12 = 30
    // px twelve times; any other action, such as dragging the thumb, returns here and applies
    // directly.
    case SliderSingleStepAdd: step = lineStep / lineMoves; moves = lineMoves; break;
    case SliderSingleStepSub: step = -lineStep / lineMoves; moves = lineMoves; break;
    case SliderPageStepAdd: step = pageStep / pageMoves; moves = pageMoves; break;
    case SliderPageStepSub: step = -pageStep / pageMoves; moves = pageMoves; break;
    default: return;
    }
    // The slider has already jumped to its target; hold it and glide there instead.
    setSliderPosition(value());
    m_pending.enqueue({step, moves, {}});
    // Starting only when idle keeps queued glides in arrival order.
    if (!gliding())
        startNext();
}

void SmoothScrollBar::glideTo(Target target)
{
    m_pending.enqueue({0, 0, std::move(target)});
    if (!gliding())
        startNext();
}

void SmoothScrollBar::startNext()
{
    // Also reached when a glide to the current position is skipped.
    if (m_pending.isEmpty()) {
        emit cameToRest();
        return;
    }
    const Glide glide = m_pending.dequeue();
    m_step = glide.step;
    m_remainingMoves = glide.moves;
    m_target = -1;
    m_firstStep = m_step;
    if (glide.target) {
        // The target is asked only now, from the position then, and kept within the range.
        m_target = qBound(minimum(), glide.target(value()), maximum());
        const int distance = m_target - value();
        if (distance == 0) {
            startNext();
            return;
        }
        const int pace = pageStep / pageMoves;
        m_step = distance > 0 ? pace : -pace;
        // Whole 30 px moves, rounded up and capped at twelve; the first move carries the
        // remainder: 100 px plays as 10, 30, 30, 30, and 500 px as 170 then eleven 30s.
        m_remainingMoves = std::min((std::abs(distance) + pace - 1) / pace, int(pageMoves));
        m_firstStep = distance - m_step * (m_remainingMoves - 1);
    }
    moveOnce();
    if (gliding())
        m_timer.start();
}

void SmoothScrollBar::moveOnce()
{
    if (m_remainingMoves <= 0) {
        m_timer.stop();
        return;
    }
    // A glide to a position makes up any odd distance on its first move and
    // ends exactly there.
    const int step = std::exchange(m_firstStep, m_step);
    int next = qBound(minimum(), value() + step, maximum());
    if (m_target >= 0 && m_remainingMoves == 1)
        next = m_target;
    setValue(next);
    // The timer is stopped first; startNext may start it again for the next glide.
    if (--m_remainingMoves == 0) {
        m_timer.stop();
        startNext();
    }
}
