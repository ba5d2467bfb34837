#pragma once

#include <QPoint>

#include <cstdlib>

// Pixel-exact 1-px lines for the figure control's drawing surface.
namespace Raster {

// Visits the pixels of the line from a to b, b itself left out so that a
// closed outline visits each vertex once. Bresenham, with ties on the minor
// axis broken the same way in every direction: towards the start in octants
// 3, 5, 6 and 8 (numbered clockwise from +x with y down), towards the end in
// the others. That keeps an outline the same whichever vertex it starts from.
template <typename Visit> void walkLine(QPoint a, QPoint b, Visit &&visit)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    if (dx == 0 && dy == 0)
        return;
    int octant;
    if (dy > 0)
        octant = dx > 0 ? (dx > dy ? 1 : 2) : (-dx > dy ? 4 : 3);
    else
        octant = dx < 0 ? (-dx > -dy ? 5 : 6) : (dx > -dy ? 8 : 7);
    const bool xMajor = octant == 1 || octant == 4 || octant == 5 || octant == 8;
    const int bias = (octant == 3 || octant == 5 || octant == 6 || octant == 8) ? 1 : 0;
    const int major = xMajor ? std::abs(dx) : std::abs(dy);
    const int minor = xMajor ? std::abs(dy) : std::abs(dx);
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    int err = 2 * minor - major;
    int x = a.x();
    int y = a.y();
    for (int n = 0; n < major; ++n) {
        visit(x, y);
        if (err + bias > 0) {
            if (xMajor)
                y += sy;
            else
                x += sx;
            err += 2 * minor - 2 * major;
        } else {
            err += 2 * minor;
        }
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}

// The closed outline through n points: each edge leaves its end pixel to the next.
template <typename Visit> void walkClosed(const QPoint *pts, int n, Visit &&visit)
{
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i)
        walkLine(pts[i], pts[(i + 1) % n], visit);
}

} // namespace Raster
