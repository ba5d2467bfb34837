/*
 * Fills RunSink's spans and pending runs, each with one fillRect in the sink's brush.
 */
#include "Gpshape/RunSink.h"

#include <QPainter>

namespace Raster {

void RunSink::span(int y, int x0, int x1)
{
    if (x1 <= x0)
        return;
    flush();
    m_painter.fillRect(QRect(x0, y, x1 - x0, 1), m_brush);
}

void RunSink::flush()
{
    if (!m_open)
        return;
    m_open = false;
    // A run's ends are inclusive, hence the + 1.
    m_painter.fillRect(QRect(m_x0, m_y0, m_x1 - m_x0 + 1, m_y1 - m_y0 + 1), m_brush);
}

} // namespace Raster
