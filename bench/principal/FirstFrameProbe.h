#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>

// Ends the process right after the watched window's first frame has been
// painted and handed to the screen, printing that moment on the system's
// monotonic clock ("first-frame <ns>"). The caller, who noted the same clock
// before starting the process, gets exec-to-first-frame without the teardown
// at exit.
class FirstFrameProbe : public QObject
{
public:
    explicit FirstFrameProbe(QObject *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, watched, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
