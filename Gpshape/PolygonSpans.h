#pragma once

#include "Gpshape/ShapeTypes.h"

#include <QPoint>

#include <algorithm>

// Polygon interiors for the figure control's drawing surface.
namespace Raster {

// floor(n / d) and ceil(n / d) for d > 0.
inline long long floorDiv(long long n, long long d)
{
    long long q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

inline long long ceilDiv(long long n, long long d)
{
    return -floorDiv(-n, d);
}

// Emits spanOut(y, x0, x1), x1 exclusive, for each row of a polygon with
// integer vertices (at most ShapeTypes::MaxFigurePoints; more draw nothing). Pixel x of
// row y is inside when the point (x, y) is inside, or lies on a left or top
// edge, so that polygons sharing an edge never share its pixels. winding
// picks the non-zero rule over even-odd.
template <typename Emit> void polygonSpans(const QPoint *pts, int n, bool winding, Emit &&spanOut)
{
    if (n < 3 || n > ShapeTypes::MaxFigurePoints)
        return;
    int ymin = pts[0].y();
    int ymax = pts[0].y();
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, pts[i].y());
        ymax = std::max(ymax, pts[i].y());
    }
    struct Crossing
    {
        int x;
        int dir;
    };
    Crossing cross[ShapeTypes::MaxFigurePoints];
    for (int y = ymin; y < ymax; ++y) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const QPoint p0 = pts[i];
            const QPoint p1 = pts[(i + 1) % n];
            if (p0.y() == p1.y())
                continue;
            const int ya = std::min(p0.y(), p1.y());
            const int yb = std::max(p0.y(), p1.y());
            if (y < ya || y >= yb)
                continue;
            long long num = (long long)(y - p0.y()) * (p1.x() - p0.x());
            long long den = p1.y() - p0.y();
            if (den < 0) {
                num = -num;
                den = -den;
            }
            Crossing c{int(p0.x() + ceilDiv(num, den)), p1.y() > p0.y() ? 1 : -1};
            int j = count++;
            while (j > 0 && cross[j - 1].x > c.x) {
                cross[j] = cross[j - 1];
                --j;
            }
            cross[j] = c;
        }
        if (winding) {
            int wind = 0;
            int start = 0;
            for (int i = 0; i < count; ++i) {
                const int before = wind;
                wind += cross[i].dir;
                if (before == 0 && wind != 0)
                    start = cross[i].x;
                else if (before != 0 && wind == 0 && cross[i].x > start)
                    spanOut(y, start, cross[i].x);
            }
        } else {
            for (int i = 0; i + 1 < count; i += 2) {
                if (cross[i + 1].x > cross[i].x)
                    spanOut(y, cross[i].x, cross[i + 1].x);
            }
        }
    }
}

} // namespace Raster
