#pragma once

#include <QBrush>

class QPainter;

namespace Raster {

// Gathers pixels visited one by one into horizontal or vertical runs and
// fills each run with one fillRect call: an outline costs a call per
// straight stretch rather than per pixel. Whatever is pending is drawn by
// flush() or on destruction.
class RunSink
{
public:
    RunSink(QPainter &painter, const QBrush &brush) : m_painter(painter), m_brush(brush) {}
    ~RunSink() { flush(); }
    RunSink(const RunSink &) = delete;
    RunSink &operator=(const RunSink &) = delete;

    // Inline: called once per outline pixel.
    void pixel(int x, int y)
    {
        if (m_open) {
            if (m_y0 == y && m_y1 == y) {
                if (x == m_x1 + 1) {
                    m_x1 = x;
                    return;
                }
                if (x == m_x0 - 1) {
                    m_x0 = x;
                    return;
                }
            }
            if (m_x0 == x && m_x1 == x) {
                if (y == m_y1 + 1) {
                    m_y1 = y;
                    return;
                }
                if (y == m_y0 - 1) {
                    m_y0 = y;
                    return;
                }
            }
            if (x >= m_x0 && x <= m_x1 && y >= m_y0 && y <= m_y1)
                return;
            flush();
        }
        m_open = true;
        m_x0 = m_x1 = x;
        m_y0 = m_y1 = y;
    }

    // Row y from x0 to x1, x1 exclusive; drawn at once, after what is pending.
    void span(int y, int x0, int x1);
    void flush();

private:
    QPainter &m_painter;
    QBrush m_brush;
    bool m_open = false;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
};

} // namespace Raster
