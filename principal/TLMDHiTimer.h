#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The countdown's clock. Tick k of a run is due at its start + k periods on a
// monotonic clock, so a late wake-up or a slow handling delays one tick
// without pushing back the ones after it; after a stall the ticks that were
// missed are handled one after another, each on its own pass of the event
// loop, until the count matches the time gone by. Ticks are handled on the
// user-interface thread in whichever event loop is running (modal ones too)
// and never overlap: the next one is scheduled only when a handling returns.
// Once disabled, no tick is handled, not even one already due, and none is
// handled while the program is ending.
class TLMDHiTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval WRITE setInterval)

public:
    // Monotonic time in nanoseconds.
    using Clock = std::function<qint64()>;

    explicit TLMDHiTimer(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    // Switching on starts a new run: its first tick is due one period later.
    void setEnabled(bool enabled);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds) { m_interval = milliseconds; }

    // Tests put a clock of their own in place of the system's.
    void setClock(Clock clock);

    // Ticks handled since the run started.
    qint64 ticksHandled() const { return m_ticks; }

    // Whether the next tick is scheduled, and the wait it was scheduled with
    // (0 while missed ticks are being caught up).
    bool isArmed() const { return m_clock.isActive(); }
    int armedPeriod() const { return m_clock.isActive() ? m_clock.interval() : -1; }
    Qt::TimerType timerType() const { return m_clock.timerType(); }

    // Hands the next tick to the handler now, whether or not its time has
    // come. The clock calls it; tests call it to drive the countdown without
    // waiting.
    void deliverTick();

signals:
    void timer();

private:
    void arm();
    void clockExpired();
    qint64 nextDue() const;

    QTimer m_clock;
    Clock m_now;
    qint64 m_startNs = 0;
    qint64 m_ticks = 0;
    int m_interval = 1000;
    bool m_enabled = false;
    bool m_handling = false;
};
