#include "principal/TLMDHiTimer.h"

#include "app/Desktop.h"

#include <algorithm>
#include <cmath>

namespace {

// The event loop wakes a timer up on a whole millisecond, and a little late;
// the clock learns that habit and is armed that much early, up to this much.
// Lateness beyond it (a busy machine, a slow handling) is not made up for: it
// delays the later ticks, it never bunches them.
constexpr double maxLeadMs = 5.0;
constexpr double lateStepMs = 2.0;

} // namespace

TLMDHiTimer::TLMDHiTimer(QObject *parent) : QObject(parent)
{
    m_clock.setSingleShot(true);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &TLMDHiTimer::clockExpired);
}

void TLMDHiTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled && !m_handling)
        arm();
    else if (!enabled)
        m_clock.stop();
}

void TLMDHiTimer::arm()
{
    m_clock.start(std::max(0, m_interval - int(std::lround(m_leadMs))));
    m_periodStart.start();
}

void TLMDHiTimer::clockExpired()
{
    const double lateMs = double(m_periodStart.nsecsElapsed()) / 1e6 - m_interval;
    m_leadMs =
        std::clamp(m_leadMs + 0.5 * std::clamp(lateMs, -lateStepMs, lateStepMs), 0.0, maxLeadMs);
    deliverTick();
}

void TLMDHiTimer::deliverTick()
{
    // A tick inside a tick's handling waits: that handling starts the next period when it returns.
    if (m_handling)
        return;
    if (!m_enabled || Desktop::current().terminating()) {
        m_clock.stop();
        return;
    }
    m_handling = true;
    emit timer();
    m_handling = false;
    if (m_enabled && !Desktop::current().terminating())
        arm();
}
