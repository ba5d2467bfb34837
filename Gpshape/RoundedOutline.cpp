/*
 * Builds the pixel ring of an ellipse or rounded rectangle, then reduces a ring to each row's
 * horizontal extent. The corner quarters are traced into four buffers and stitched clockwise, with
 * the right and lower ones shifted to the box's far sides. outlineExtents walks the stitched ring
 * with walkClosed.
 */
#include "Gpshape/RoundedOutline.h"

#include "Gpshape/RasterLine.h"

#include <algorithm>
#include <climits>

namespace Raster {

void roundedOutline(int boxW, int boxH, int cw, int ch, PointBuffer &out)
{
    // Zingl's midpoint ellipse for the box 0..cw-1 x 0..ch-1, one point per
    // quadrant and step, each quadrant from its equator to its pole.
    const int cap = cw + ch + 8;
    PointBuffer ur, lr, ll, ul;
    ur.reserve(cap);
    lr.reserve(cap);
    ll.reserve(cap);
    ul.reserve(cap);
    // b1 is 1 for an even ch, which splits the equator over rows y1 and y0: ch 4 gives b 3, y0 2,
    // y1 1, while ch 5 gives y0 = y1 = 2.
    long long a = cw - 1;
    const long long b = ch - 1;
    const long long b1 = b & 1;
    long long dx = 4 * (1 - a) * b * b;
    long long dy = 4 * (b1 + 1) * a * a;
    long long err = dx + dy + b1 * a * a;
    int x0 = 0;
    int x1 = int(a);
    int y0 = int((b + 1) / 2);
    int y1 = int(y0 - b1);
    const long long a8 = 8 * a * a;
    const long long b8 = 8 * b * b;
    do {
        lr.append(QPoint(x1, y0));
        ll.append(QPoint(x0, y0));
        ul.append(QPoint(x0, y1));
        ur.append(QPoint(x1, y1));
        const long long e2 = 2 * err;
        if (e2 <= dy) {
            ++y0;
            --y1;
            dy += a8;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++x0;
            --x1;
            dx += b8;
            err += dx;
        }
    } while (x0 <= x1);
    while (y0 - y1 <= b) { // the tips of very flat ellipses
        if (y0 < ch) {
            ll.append(QPoint(x0 - 1, y0));
            lr.append(QPoint(x1 + 1, y0));
        }
        if (y1 >= 0) {
            ul.append(QPoint(x0 - 1, y1));
            ur.append(QPoint(x1 + 1, y1));
        }
        ++y0;
        --y1;
    }
    // E.g. a 40 x 20 box with a 10 x 10 corner shifts the right quadrants by 30 and the lower ones
    // by 10.
    const int shiftX = boxW - cw;
    const int shiftY = boxH - ch;
    out.clear();
    out.reserve(ur.size() + lr.size() + ll.size() + ul.size());
    // ur and ll were traced from equator to pole, so they are read backwards.
    for (qsizetype i = ur.size() - 1; i >= 0; --i)
        out.append(ur[i] + QPoint(shiftX, 0));
    for (qsizetype i = 0; i < lr.size(); ++i)
        out.append(lr[i] + QPoint(shiftX, shiftY));
    for (qsizetype i = ll.size() - 1; i >= 0; --i)
        out.append(ll[i] + QPoint(0, shiftY));
    for (qsizetype i = 0; i < ul.size(); ++i)
        out.append(ul[i]);
}
void outlineExtents(const PointBuffer &outline, int boxH, RowExtents &rows)
{
    rows.minX.resize(boxH);
    rows.maxX.resize(boxH);
    std::fill(rows.minX.begin(), rows.minX.end(), INT_MAX);
    std::fill(rows.maxX.begin(), rows.maxX.end(), INT_MIN);
    auto visit = [&](int x, int y) {
        if (y < 0 || y >= boxH)
            return;
        rows.minX[y] = std::min(rows.minX[y], x);
        rows.maxX[y] = std::max(rows.maxX[y], x);
    };
    // walkLine leaves out each end pixel and walkClosed skips fewer than two points, so a single
    // point is visited here.
    if (outline.size() == 1)
        visit(outline[0].x(), outline[0].y());
    walkClosed(outline.data(), int(outline.size()), visit);
}

} // namespace Raster
