/*
 * Drives the countdown from a single-shot precise QTimer, re-armed after each handling for the
 * wait to the next due time, which is reckoned from the run's start on a replaceable nanosecond
 * clock; clockExpired checks that time has come before deliverTick emits timer().
 */
#include "principal/TLMDHiTimer.h"

#include "app/Desktop.h"

#include <QElapsedTimer>

#include <utility>

namespace {

qint64 monotonicNow()
{
    // Started on the first call, in a function-local static: every instance reads nanoseconds
    // since that one moment.
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.nsecsElapsed();
}

constexpr qint64 nsPerMs = 1'000'000;

} // namespace

TLMDHiTimer::TLMDHiTimer(QObject *parent) : QObject(parent), m_now(monotonicNow)
{
    m_clock.setSingleShot(true);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &TLMDHiTimer::clockExpired);
}

void TLMDHiTimer::setClock(Clock clock)
{
    m_now = clock ? std::move(clock) : Clock(monotonicNow);
}

void TLMDHiTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        m_startNs = m_now();
        m_ticks = 0;
        // Inside a handling, the arming is left to deliverTick, which arms once the handler
        // returns.
        if (!m_handling)
            arm();
    } else {
        m_clock.stop();
    }
}

qint64 TLMDHiTimer::nextDue() const
{
    // With interval 1000, a start S and 2 ticks handled, tick 3 is due at S + 3e9 ns.
    return m_startNs + (m_ticks + 1) * qint64(m_interval) * nsPerMs;
}

void TLMDHiTimer::arm()
{
    const qint64 wait = nextDue() - m_now();
    // Rounded up to the event loop's whole milliseconds: never before its time.
    m_clock.start(wait <= 0 ? 0 : int((wait + nsPerMs - 1) / nsPerMs));
}

void TLMDHiTimer::clockExpired()
{
    if (m_now() < nextDue()) {
        arm();
        return;
    }
    deliverTick();
}

void TLMDHiTimer::deliverTick()
{
    // A tick inside a tick's handling waits: that handling schedules the next one when it returns.
    if (m_handling)
        return;
    if (!m_enabled || Desktop::current().terminating()) {
        m_clock.stop();
        return;
    }
    m_handling = true;
    ++m_ticks;
    emit timer();
    m_handling = false;
    if (m_enabled && !Desktop::current().terminating())
        arm();
}
