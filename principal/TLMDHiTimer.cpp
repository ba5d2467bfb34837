#include "principal/TLMDHiTimer.h"

#include "app/Desktop.h"

TLMDHiTimer::TLMDHiTimer(QObject *parent) : QObject(parent)
{
    m_clock.setSingleShot(true);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &TLMDHiTimer::deliverTick);
}

void TLMDHiTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled && !m_handling)
        m_clock.start(m_interval);
    else if (!enabled)
        m_clock.stop();
}

void TLMDHiTimer::deliverTick()
{
    if (!m_enabled || m_handling || Desktop::current().terminating())
        return;
    m_handling = true;
    emit timer();
    m_handling = false;
    if (m_enabled && !Desktop::current().terminating())
        m_clock.start(m_interval);
}
