#pragma once

#include "app/DroppedPresses.h"

#include <QDeadlineTimer>
#include <QObject>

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

    // Watches the whole application; see InputFilters for where it stands.
    explicit TypeAheadGuard(QObject *parent);
    ~TypeAheadGuard() override;

    // Starts (or restarts) the moment; input arriving during it is dropped.
    static void hold();
    // Whether input is being dropped right now.
    static bool holding();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDeadlineTimer m_until;
    DroppedPresses m_droppedPresses;
};
