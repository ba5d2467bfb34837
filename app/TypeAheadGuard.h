#pragma once

#include "app/DroppedPresses.h"

#include <QObject>

#include <functional>

// Keys typed ahead of an answer, and the second click of a double click that
// gave it, are meant for the box that just answered, not for whatever comes
// up or lies beneath: for a moment after a box closes, every key press and
// release and every mouse press in the program is dropped (a dropped press
// takes its release along), and the moment starts again when a window comes
// up during it (the next box, or the results, which may take a while to build
// while input queues up). A person cannot see and react to a window within
// that moment, so no deliberate key or click is lost.
class TypeAheadGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int holdMs = 250;
    // Monotonic time in milliseconds.
    using Clock = std::function<qint64()>;

    // Watches the whole application; see InputFilters for where it stands.
    explicit TypeAheadGuard(QObject *parent);
    ~TypeAheadGuard() override;

    // Starts (or restarts) the moment; input arriving during it is dropped.
    // Without a guard installed there is nothing to start.
    static void hold();
    // Whether input is being dropped right now.
    static bool holding();

    // Tests put a clock of their own in place of the system's; an empty one
    // puts the system's back.
    static void setClock(Clock clock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    bool over() const;

    qint64 m_until = 0;
    DroppedPresses m_droppedPresses;
};
