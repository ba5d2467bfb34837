#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The countdown's clock. Each period ends with one tick, handled on the
// user-interface thread in whichever event loop is running (modal ones too);
// the next period starts only when that handling has returned, so ticks never
// overlap or pile up. Once disabled, no tick is handled, not even one already
// due, and none is handled while the program is ending.
class TLMDHiTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval WRITE setInterval)

public:
    explicit TLMDHiTimer(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds) { m_interval = milliseconds; }

    // Whether a period is running, and the wait the clock was armed with.
    bool isArmed() const { return m_clock.isActive(); }
    int armedPeriod() const { return m_clock.isActive() ? m_clock.interval() : -1; }
    Qt::TimerType timerType() const { return m_clock.timerType(); }

    // The end of one period: hands the tick to the handler. The clock calls
    // it; tests call it to drive the countdown without waiting.
    void deliverTick();

signals:
    void timer();

private:
    void arm();
    void clockExpired();

    QTimer m_clock;
    QElapsedTimer m_periodStart;
    double m_leadMs = 0;
    int m_interval = 1000;
    bool m_enabled = false;
    bool m_handling = false;
};
