#pragma once

#include <QDeadlineTimer>
#include <QObject>

// Keys typed ahead of an answer are meant for the box that just answered, not
// for whatever comes up or gets the focus next: for a moment after a box
// closes, every key press and release in the program is dropped, and the
// moment starts again when a window comes up during it (the next box, or the
// results, which may take a while to build while keys queue up). A person
// cannot see and react to a window within that moment, so no deliberate key
// is lost.
class TypeAheadGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int holdMs = 250;

    // Starts (or restarts) the moment; keys arriving during it are dropped.
    static void hold();
    // Whether keys are being dropped right now.
    static bool holding();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TypeAheadGuard(QObject *parent);

    QDeadlineTimer m_until;
};
