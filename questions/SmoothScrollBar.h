#pragma once

#include <QElapsedTimer>
#include <QQueue>
#include <QScrollBar>
#include <QTimer>

#include <functional>

// A flat vertical scroll bar whose arrow and trough clicks glide: a line step
// of 36 px plays as 4 moves of 9 px, a page step of 360 px as 12 moves of
// 30 px, at least 10 ms apart. Clicks that arrive meanwhile wait their turn.
// Dragging the thumb and the wheel scroll directly.
//
// Gliding to a position moves at the page step's pace too; from further
// than a page away, the first move covers the extra distance at once, so
// that no glide takes longer than a page step.
class SmoothScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    static constexpr int lineStep = 36;
    static constexpr int pageStep = 360;
    static constexpr int lineMoves = 4;
    static constexpr int pageMoves = 12;
    static constexpr int moveIntervalMs = 10;

    explicit SmoothScrollBar(QWidget *parent = nullptr);

    bool gliding() const { return m_remainingMoves > 0; }

signals:
    // The last glide waiting has ended: the bar stands still.
    void cameToRest();

public:
    // Glides to the position `target` gives when the glide's turn comes
    // (given the position then), after the glides already waiting.
    using Target = std::function<int(int current)>;
    void glideTo(Target target);

private:
    void onAction(int action);
    void startNext();
    void moveOnce();

    struct Glide
    {
        int step; // signed pixels per move
        int moves;
        Target target; // instead of step and moves
    };
    QQueue<Glide> m_pending;
    QTimer m_timer;
    int m_step = 0;
    int m_remainingMoves = 0;
    int m_target = -1; // where a glide to a position ends
    int m_firstStep = 0;
};
