/*
 * Computes figure layout with integer arithmetic and no state: the figure and shadow rectangles,
 * polygon corners placed in such a rectangle, and scaled sizes. Vertex functions write into arrays
 * the caller owns and return how many points the figure uses.
 */
#include "Gpshape/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace ShapeGeometry {

bool isSquareKind(TGPShapeType kind)
{
    return kind == gstSquare || kind == gstRoundSquare || kind == gstCircle;
}

void shapeRects(TGPShapeType kind, TShadowOrient orient, int width, int height, int outlineWidth,
                int shadowDepth, Bounds *figure, Bounds *shadow)
{
    // The outline's half width insets the top-left corner, and right and bottom lose the full
    // width less one: width 100 with outline 3 gives a = 1 and R = 98.
    const int a = outlineWidth / 2;
    const int R = width - outlineWidth + 1;
    const int B = height - outlineWidth + 1;
    const int d = shadowDepth;
    Bounds f{a, a, R, B};
    Bounds s{0, 0, 0, 0};
    if (kind == gstDiamond) {
        switch (orient) {
        case soLowerRight:
        case soUpperRight:
            f = {a, a, R - d, B};
            s = {a + d, a, R, B};
            break;
        case soUpperLeft:
        case soLowerLeft:
            f = {a + d, a, R, B};
            s = {a, a, R - d, B};
            break;
        default:
            break;
        }
    } else {
        // Each orientation takes d off the figure on the shadow's side and off the shadow on the
        // other side, so the two are offset by d; soNone leaves the shadow all zero.
        switch (orient) {
        case soLowerRight:
            f = {a, a, R - d, B - d};
            s = {a + d, a + d, R, B};
            break;
        case soUpperRight:
            f = {a, a + d, R - d, B};
            s = {a + d, a, R, B - d};
            break;
        case soUpperLeft:
            f = {a + d, a + d, R, B};
            s = {a, a, R - d, B - d};
            break;
        case soLowerLeft:
            f = {a + d, a, R, B - d};
            s = {a, a + d, R - d, B};
            break;
        default:
            break;
        }
    }
    if (figure)
        *figure = f;
    if (shadow)
        *shadow = s;
}

int diamondVertices(const Bounds &r, QPoint offset, QPoint *out)
{
    // Edge midpoints clockwise from the top; right and bottom use w - 1 and h - 1 because Bounds
    // excludes them. E.g. (0,0) with w 10 and h 8 gives (5,0), (9,4), (5,7), (0,4).
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
    out[0] = QPoint(L + w / 2, T) + offset;
    out[1] = QPoint(L + w - 1, T + h / 2) + offset;
    out[2] = QPoint(L + w / 2, T + h - 1) + offset;
    out[3] = QPoint(L, T + h / 2) + offset;
    return 4;
}

int triangleVertices(TGPShapeType kind, const Bounds &r, QPoint offset, QPoint *out)
{
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
    // The base lies on one side and the apex at the middle of the opposite side; an unknown kind
    // points up.
    switch (kind) {
    case gstTriangleLeft:
        out[0] = QPoint(L + w - 1, T);
        out[1] = QPoint(L + w - 1, T + h - 1);
        out[2] = QPoint(L, T + h / 2);
        break;
    case gstTriangleRight:
        out[0] = QPoint(L, T);
        out[1] = QPoint(L + w - 1, T + h / 2);
        out[2] = QPoint(L, T + h - 1);
        break;
    case gstTriangleDown:
        out[0] = QPoint(L, T);
        out[1] = QPoint(L + w / 2, T + h - 1);
        out[2] = QPoint(L + w - 1, T);
        break;
    case gstTriangleUp:
    default:
        out[0] = QPoint(L + w / 2, T);
        out[1] = QPoint(L, T + h - 1);
        out[2] = QPoint(L + w - 1, T + h - 1);
        break;
    }
    for (int i = 0; i < 3; ++i)
        out[i] += offset;
    return 3;
}

int starVertices(const Bounds &r, QPoint offset, int inVectorPercent, int vectors,
                 int startingAngle, QPoint *out)
{
    // Points 0..vectors are written, so vectors must stay below MaxFigurePoints.
    if (vectors < 1 || vectors >= MaxFigurePoints)
        return 0;
    const int hw = r.width() / 2;
    const int hh = r.height() / 2;
    const int radius = hw < hh ? hw - 4 : hh - 4; // negative under 8 px: mirrored
    // inVectorPercent 50 gives k 0.5, putting the inner points at half the radius.
    const long double k = (100 - inVectorPercent) / 100.0L;
    const long double pi = 3.14159265358979323846264338327950288L;
    // Even points use the outer radius and odd ones the inner; i == vectors lands a full turn from
    // point 0.
    for (int i = 0; i <= vectors; ++i) {
        // The angle is held in double precision, the products in extended.
        const double theta = double((360.0L / vectors * i - startingAngle) * pi / 180.0L);
        const long double rho = (i % 2 == 0) ? (long double)radius : radius * k;
        // nearbyint under the default rounding mode: an exact half goes to even.
        const long long x = (long long)std::nearbyint(std::cos((long double)theta) * rho);
        const long long y = (long long)std::nearbyint(std::sin((long double)theta) * rho);
        out[i] = QPoint(r.left + hw + int(x) + offset.x(), r.top + hh + int(y) + offset.y());
    }
    return vectors;
}

// Truncates toward zero: 200 x 100 at 25 percent gives 50.
int cornerSize(int width, int height, int roundPerc)
{
    return int((long long)std::max(width, height) * roundPerc / 100);
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = (long long)a * b;
    long long q = c;
    const bool negative = (p < 0) != (q < 0);
    p = p < 0 ? -p : p;
    q = q < 0 ? -q : q;
    // Half away from zero on the magnitudes; the remainder, not 2 * p, is
    // doubled, so a product near 2^62 stays in range.
    long long r = p / q;
    // E.g. 7 * 1 / 2: r = 3, remainder 1 doubled is 2 >= 2, so 4; for -7 the magnitude is also
    // rounded to 4 and the sign then gives -4.
    if (2 * (p % q) >= q)
        ++r;
    return int(negative ? -r : r);
}

} // namespace ShapeGeometry
