#include "Gpshape/TManyShape.h"

#include "controls/ColorRef.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QJsonObject>
#include <QJsonValue>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

// How the classic raster drawing surface the figures are defined on is mapped onto QPainter.
//
// Pixel (x, y) is the unit square [x, x+1) x [y, y+1); its centre (x+0.5,
// y+0.5) stands for the raster vertex (x, y).
//
// Exact mode (painter transform a pure integer translation, device pixel
// ratio 1): every primitive is rasterised here, by the classic raster rules, into
// pixel runs that are filled with QPainter::fillRect (exact for integer
// rectangles):
//   - Rectangle(L,T,R,B): 1-px outline on columns L and R-1, rows T and B-1;
//     a pen of width w covers [p - w/2, p - w/2 + w) around each outline
//     line p (an even width leans up/left), with square corners; the brush
//     fills the inside of the outline (with no pen: L..R-2, T..B-2).
//   - Polygon: interior by the top-left rule (a pixel is in when its centre
//     is inside, or on a left or top edge), outline by Bresenham from each
//     vertex to the next with the end pixel left to the next edge (the classic raster
//     octant bias for ties).
//   - Ellipse / RoundRect: the outline is an 8-connected ring inscribed in
//     the box (Zingl's midpoint ellipse, the corners of a rounded rectangle
//     being the quarters of a c x c ellipse); the brush fills each row
//     between the ring's ends.
//   - Elliptic / rounded / polygon regions: the same pixel sets, as QRegion
//     (polygons by the winding rule).
//   - 1-px styled pens dash per pixel with the classic raster cosmetic patterns (dash
//     18/6, dot 3/3, dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3), the pattern
//     restarting with each primitive; the gaps take the brush colour when the
//     brush is solid (and the background mode is not forced transparent).
//     A styled pen wider than 1 is solid, as classic raster pens are.
//   - A pen of width w > 1 on an ellipse or rounded rectangle turns each
//     pixel p of the 1-px ring into the block [p - w/2, p - w/2 + w)^2; on a
//     polygon it is stroked by Qt on the line through the pixel centres
//     (round joins, the classic raster default for wide pens), an even width leaning
//     up/left where its edge falls on pixel centres.
// Scaled mode (any other transform, e.g. device pixel ratio 2): the same
// geometry as continuous paths (vertices at pixel centres, rectangles and
// bands as integer rectangles), filled and stroked by Qt without
// antialiasing at the device's resolution; a solid outline of a curve is the
// band between the shape grown and shrunk by half the pen's width. Polygon,
// elliptic and rounded regions are the shapes through the pixel centres, so
// that the outline drawn on that line covers their border.
//
// Hatch and stipple patterns are anchored to the control's origin.

namespace {

using Bounds = TManyShape::Bounds;

constexpr uchar kStipple50[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uchar kStipple25[8] = {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00};

// floor(n / d) for d > 0
long long floorDiv(long long n, long long d)
{
    long long q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

long long ceilDiv(long long n, long long d)
{
    return -floorDiv(-n, d);
}

Bounds ordered(Bounds r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

QRect toQRect(const Bounds &r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

enum class Routine { Rectangle, RoundRect, Ellipse, Diamond, Triangle, Star };

Routine routineOf(TManyShape::TGPShapeType kind)
{
    switch (kind) {
    case TManyShape::gstRectangle:
    case TManyShape::gstSquare:
        return Routine::Rectangle;
    case TManyShape::gstRoundRect:
    case TManyShape::gstRoundSquare:
        return Routine::RoundRect;
    case TManyShape::gstEllipse:
    case TManyShape::gstCircle:
        return Routine::Ellipse;
    case TManyShape::gstDiamond:
        return Routine::Diamond;
    case TManyShape::gstStar:
    case TManyShape::gstPolyGon:
        return Routine::Star;
    default:
        return Routine::Triangle;
    }
}

template <typename E> bool isEnumValue(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

// --- Dash patterns -------------------------------------------------------

struct DashPattern
{
    int count;
    int lengths[6];
};

const DashPattern *cosmeticDashes(TManyShape::TPenStyle style)
{
    static const DashPattern dash{2, {18, 6}};
    static const DashPattern dot{2, {3, 3}};
    static const DashPattern dashDot{4, {9, 6, 3, 6}};
    static const DashPattern dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (style) {
    case TManyShape::psDash:
        return &dash;
    case TManyShape::psDot:
        return &dot;
    case TManyShape::psDashDot:
        return &dashDot;
    case TManyShape::psDashDotDot:
        return &dashDotDot;
    default:
        return nullptr;
    }
}

class DashState
{
public:
    explicit DashState(const DashPattern *pattern) : m_pattern(pattern)
    {
        if (m_pattern)
            m_left = m_pattern->lengths[0];
    }
    bool mark() const { return !m_pattern || m_index % 2 == 0; }
    void advance()
    {
        if (m_pattern && --m_left == 0) {
            m_index = (m_index + 1) % m_pattern->count;
            m_left = m_pattern->lengths[m_index];
        }
    }

private:
    const DashPattern *m_pattern;
    int m_index = 0;
    int m_left = 0;
};

// --- Pixel runs ----------------------------------------------------------

// Gathers visited pixels into horizontal or vertical runs and fills each run
// with one fillRect call.
class RunSink
{
public:
    RunSink(QPainter &painter, const QBrush &brush) : m_painter(painter), m_brush(brush) {}
    ~RunSink() { flush(); }
    RunSink(const RunSink &) = delete;
    RunSink &operator=(const RunSink &) = delete;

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

    void span(int y, int x0, int x1) // x1 exclusive
    {
        if (x1 <= x0)
            return;
        flush();
        m_painter.fillRect(QRect(x0, y, x1 - x0, 1), m_brush);
    }

    void flush()
    {
        if (!m_open)
            return;
        m_open = false;
        m_painter.fillRect(QRect(m_x0, m_y0, m_x1 - m_x0 + 1, m_y1 - m_y0 + 1), m_brush);
    }

private:
    QPainter &m_painter;
    QBrush m_brush;
    bool m_open = false;
    int m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
};

// --- Lines ---------------------------------------------------------------

// the classic raster line: Bresenham from a to b, b itself not drawn; ties resolved by the
// octant bias (octants 3, 5, 6 and 8, numbered clockwise from +x with y down).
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

template <typename Visit> void walkClosed(const QPoint *pts, int n, Visit &&visit)
{
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i)
        walkLine(pts[i], pts[(i + 1) % n], visit);
}

// --- Polygon interiors ---------------------------------------------------

// Spans of a polygon with integer vertices (n <= StarBufferSize): pixel x of
// row y is inside when the point (x, y) is, or lies on a left or top edge.
template <typename Emit> void polygonSpans(const QPoint *pts, int n, bool winding, Emit &&spanOut)
{
    if (n < 3 || n > TManyShape::StarBufferSize)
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
    Crossing cross[TManyShape::StarBufferSize];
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

// --- Rounded outlines ----------------------------------------------------

using PointBuffer = QVarLengthArray<QPoint, 512>;

// The closed outline of a rounded box W x H whose corners are the quarters of
// a cw x ch ellipse (cw == W and ch == H: an ellipse), as pixel positions in
// clockwise order starting at the top, relative to the box. Consecutive points
// are either neighbours or joined by a straight horizontal or vertical run.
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
    const int shiftX = boxW - cw;
    const int shiftY = boxH - ch;
    out.clear();
    out.reserve(ur.size() + lr.size() + ll.size() + ul.size());
    for (qsizetype i = ur.size() - 1; i >= 0; --i)
        out.append(ur[i] + QPoint(shiftX, 0));
    for (qsizetype i = 0; i < lr.size(); ++i)
        out.append(lr[i] + QPoint(shiftX, shiftY));
    for (qsizetype i = ll.size() - 1; i >= 0; --i)
        out.append(ll[i] + QPoint(0, shiftY));
    for (qsizetype i = 0; i < ul.size(); ++i)
        out.append(ul[i]);
}

// Per-row extents of a closed outline (box-relative), for fills and regions.
struct RowExtents
{
    QVarLengthArray<int, 256> minX;
    QVarLengthArray<int, 256> maxX;
};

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
    if (outline.size() == 1)
        visit(outline[0].x(), outline[0].y());
    walkClosed(outline.data(), int(outline.size()), visit);
}

// --- The drawing surface -------------------------------------------------

struct PenTool
{
    QColor color;
    int width = 1;
    TManyShape::TPenStyle style = TManyShape::psSolid;
};

struct BrushTool
{
    QColor color;
    TManyShape::TBrushStyle style = TManyShape::bsClear;
};

class Canvas
{
public:
    Canvas(QPainter &painter, int controlWidth, int controlHeight)
        : m_p(painter), m_width(controlWidth), m_height(controlHeight)
    {
        const QTransform t = painter.deviceTransform();
        m_exact = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                  t.dy() == std::floor(t.dy());
    }

    PenTool pen;
    BrushTool brush;
    bool transparentBackground = false; // SetBkMode(TRANSPARENT) in force

    bool exact() const { return m_exact; }
    int controlWidth() const { return m_width; }
    int controlHeight() const { return m_height; }

    // --- primitives ---

    void rectangle(Bounds r);
    void roundShape(Bounds r, int corner, bool ellipse);
    void polygon(const QPoint *pts, int n);

    // --- regions ---

    void clipRect(const Bounds &r)
    {
        m_p.save();
        m_p.setClipRect(toQRect(ordered(r)), Qt::IntersectClip);
    }
    void clipRound(Bounds r, int corner, bool ellipse);
    void clipPolygon(const QPoint *pts, int n);
    void unclip() { m_p.restore(); }

    // --- fills ---

    void fillRect(const QRect &r, const QColor &color)
    {
        if (!r.isEmpty())
            m_p.fillRect(r, color);
    }
    void stipple(quint32 colorRef, const uchar rows[8], Bounds q);
    void drawImage(int x, int y, const QImage &image) { m_p.drawImage(QPoint(x, y), image); }

private:
    // The classic raster surface draws a pen of width 0 (or less) 1 pixel wide; OutlineWidth is not
    // checked, so an absurd width is capped where it covers everything anyway.
    int penWidth() const { return std::clamp(pen.width, 1, 1024); }
    bool nullPen() const { return pen.style == TManyShape::psClear; }
    // Styled only as a 1-px pen; a wider styled pen is solid.
    const DashPattern *dashes() const
    {
        return penWidth() > 1 ? nullptr : cosmeticDashes(pen.style);
    }
    bool gapsFilled() const { return brush.style == TManyShape::bsSolid && !transparentBackground; }
    QBrush qtBrush() const;
    QPen qtPen(const QColor &color, bool dashed, bool curve) const;
    Bounds insideFrame(Bounds r) const
    {
        if (pen.style == TManyShape::psInsideFrame) {
            const int w = penWidth();
            r.left += w / 2;
            r.top += w / 2;
            r.right -= (w - 1) / 2;
            r.bottom -= (w - 1) / 2;
        }
        return r;
    }
    // The line a wide pen is centred on: the pixel centres. At ratio 1 an
    // even width is nudged up/left by 1/16 px (Qt snaps aliased paths to
    // 1/64 px), so that where its edge falls on
    // pixel centres (axis-aligned lines) the pixel above/left is the one
    // covered, as with the classic raster [p - w/2, p - w/2 + w) (Qt's own rule would take
    // the one below/right).
    qreal penOffset() const { return (m_exact && penWidth() % 2 == 0) ? 0.5 - 1.0 / 16 : 0.5; }
    void thinOutline(const QPoint *pts, int n);
    void strokeScaled(const QPainterPath &path, bool curve = false);
    void fillRows(int left, int top, const RowExtents &rows);
    void wideRing(const Bounds &r, const PointBuffer &outline, int boxW, int boxH);

    QPainter &m_p;
    int m_width;
    int m_height;
    bool m_exact = true;
};

QBrush Canvas::qtBrush() const
{
    switch (brush.style) {
    case TManyShape::bsSolid:
        return QBrush(brush.color);
    case TManyShape::bsHorizontal:
        return QBrush(brush.color, Qt::HorPattern);
    case TManyShape::bsVertical:
        return QBrush(brush.color, Qt::VerPattern);
    case TManyShape::bsFDiagonal:
        return QBrush(brush.color, Qt::FDiagPattern);
    case TManyShape::bsBDiagonal:
        return QBrush(brush.color, Qt::BDiagPattern);
    case TManyShape::bsCross:
        return QBrush(brush.color, Qt::CrossPattern);
    case TManyShape::bsDiagCross:
        return QBrush(brush.color, Qt::DiagCrossPattern);
    default:
        return QBrush();
    }
}

// Round joins on polygons (the classic raster default for wide pens); a curve has no
// corners, and miter joins between its flattened pieces are much cheaper.
QPen Canvas::qtPen(const QColor &color, bool dashed, bool curve) const
{
    QPen qpen(color, penWidth(), Qt::SolidLine, Qt::FlatCap, curve ? Qt::MiterJoin : Qt::RoundJoin);
    if (dashed) {
        if (const DashPattern *d = dashes()) {
            QList<qreal> pattern;
            for (int i = 0; i < d->count; ++i)
                pattern.append(d->lengths[i]);
            qpen.setDashPattern(pattern);
        }
    }
    return qpen;
}

void Canvas::strokeScaled(const QPainterPath &path, bool curve)
{
    if (nullPen())
        return;
    const bool styled = dashes() != nullptr;
    if (styled && gapsFilled())
        m_p.strokePath(path, qtPen(brush.color, false, curve));
    m_p.strokePath(path, qtPen(pen.color, styled, curve));
}

// A 1-px outline through pixel positions, exact mode.
void Canvas::thinOutline(const QPoint *pts, int n)
{
    const DashPattern *pattern = dashes();
    RunSink marks(m_p, QBrush(pen.color));
    if (!pattern) {
        if (n == 1)
            marks.pixel(pts[0].x(), pts[0].y());
        walkClosed(pts, n, [&](int x, int y) { marks.pixel(x, y); });
        return;
    }
    const bool fillGaps = gapsFilled();
    RunSink gaps(m_p, QBrush(brush.color));
    DashState dash(pattern);
    walkClosed(pts, n, [&](int x, int y) {
        if (dash.mark())
            marks.pixel(x, y);
        else if (fillGaps)
            gaps.pixel(x, y);
        dash.advance();
    });
}

void Canvas::rectangle(Bounds r)
{
    r = ordered(r);
    if (r.left == r.right || r.top == r.bottom)
        return;
    r = insideFrame(r);
    const int w = penWidth();
    // Outline lines: columns L and R-1, rows T and B-1.
    const int xl = r.left, xr = r.right - 1, yt = r.top, yb = r.bottom - 1;

    if (brush.style != TManyShape::bsClear) {
        QRect inside;
        if (nullPen())
            inside = QRect(QPoint(xl, yt), QPoint(xr - 1, yb - 1));
        else
            inside = QRect(QPoint(xl + (w + 1) / 2, yt + (w + 1) / 2),
                           QPoint(xr - w / 2 - 1, yb - w / 2 - 1));
        if (inside.isValid())
            m_p.fillRect(inside, qtBrush());
    }
    if (nullPen())
        return;

    if (!dashes()) {
        // Solid: four bands of width w centred on the outline lines.
        const QColor c = pen.color;
        const int ol = xl - w / 2, ot = yt - w / 2;
        const int orr = xr - w / 2 + w, ob = yb - w / 2 + w; // exclusive
        const int il = ol + w, it = ot + w, ir = orr - w, ib = ob - w;
        if (il >= ir || it >= ib) {
            fillRect(QRect(ol, ot, orr - ol, ob - ot), c);
            return;
        }
        fillRect(QRect(ol, ot, orr - ol, w), c);
        fillRect(QRect(ol, ib, orr - ol, w), c);
        fillRect(QRect(ol, it, w, ib - it), c);
        fillRect(QRect(ir, it, w, ib - it), c);
        return;
    }

    // Styled 1-px pen: from the top-right corner, anticlockwise.
    const QPoint corners[4] = {QPoint(xr, yt), QPoint(xl, yt), QPoint(xl, yb), QPoint(xr, yb)};
    if (m_exact) {
        thinOutline(corners, 4);
    } else {
        QPainterPath path;
        path.moveTo(corners[0] + QPointF(0.5, 0.5));
        for (int i = 1; i < 4; ++i)
            path.lineTo(corners[i] + QPointF(0.5, 0.5));
        path.closeSubpath();
        strokeScaled(path);
    }
}

void Canvas::fillRows(int left, int top, const RowExtents &rows)
{
    if (brush.style == TManyShape::bsClear)
        return;
    RunSink sink(m_p, qtBrush());
    for (qsizetype y = 0; y < rows.minX.size(); ++y) {
        if (rows.minX[y] <= rows.maxX[y])
            sink.span(top + int(y), left + rows.minX[y], left + rows.maxX[y] + 1);
    }
}

// A pen of width w > 1 on a rounded shape, exact mode: every pixel p of the
// 1-px outline becomes the w x w block [p - w/2, p - w/2 + w), as the classic raster wide
// pen covers [p - w/2, p - w/2 + w) across each line through p. The band
// therefore always covers the shape's outermost pixels.
void Canvas::wideRing(const Bounds &r, const PointBuffer &outline, int boxW, int boxH)
{
    const int w = penWidth();
    const int half = w / 2;
    const int rows = boxH + w; // outline row y covers rows y - half .. y - half + w - 1
    QVarLengthArray<int, 256> lmin(rows), lmax(rows), rmin(rows), rmax(rows);
    std::fill(lmin.begin(), lmin.end(), INT_MAX);
    std::fill(rmin.begin(), rmin.end(), INT_MAX);
    std::fill(lmax.begin(), lmax.end(), INT_MIN);
    std::fill(rmax.begin(), rmax.end(), INT_MIN);
    auto visit = [&](int x, int y) {
        const bool left = 2 * x < boxW - 1;
        for (int k = 0; k < w; ++k) {
            const int i = y + k;
            if (i < 0 || i >= rows)
                continue;
            if (left) {
                lmin[i] = std::min(lmin[i], x - half);
                lmax[i] = std::max(lmax[i], x - half + w - 1);
            } else {
                rmin[i] = std::min(rmin[i], x - half);
                rmax[i] = std::max(rmax[i], x - half + w - 1);
            }
        }
    };
    if (outline.size() == 1)
        visit(outline[0].x(), outline[0].y());
    walkClosed(outline.data(), int(outline.size()), visit);
    RunSink sink(m_p, QBrush(pen.color));
    for (int i = 0; i < rows; ++i) {
        const int y = r.top + i - half;
        const bool hasLeft = lmin[i] <= lmax[i];
        const bool hasRight = rmin[i] <= rmax[i];
        if (hasLeft && hasRight && lmax[i] + 1 >= rmin[i]) {
            sink.span(y, r.left + std::min(lmin[i], rmin[i]),
                      r.left + std::max(lmax[i], rmax[i]) + 1);
            continue;
        }
        if (hasLeft)
            sink.span(y, r.left + lmin[i], r.left + lmax[i] + 1);
        if (hasRight)
            sink.span(y, r.left + rmin[i], r.left + rmax[i] + 1);
    }
}

void Canvas::roundShape(Bounds r, int corner, bool ellipse)
{
    r = ordered(r);
    if (r.left == r.right || r.top == r.bottom)
        return;
    r = insideFrame(r);
    const int boxW = r.right - r.left;
    const int boxH = r.bottom - r.top;
    if (boxW <= 0 || boxH <= 0)
        return;
    const int cw = ellipse ? boxW : std::min(boxW, std::abs(corner));
    const int ch = ellipse ? boxH : std::min(boxH, std::abs(corner));
    if (cw <= 2 || ch <= 2) {
        // The classic raster surface draws a rounded shape this small as a rectangle.
        const TManyShape::TPenStyle style = pen.style;
        if (style == TManyShape::psInsideFrame)
            pen.style = TManyShape::psSolid; // already shrunk
        rectangle(r);
        pen.style = style;
        return;
    }

    if (m_exact) {
        PointBuffer outline;
        roundedOutline(boxW, boxH, cw, ch, outline);
        RowExtents rows;
        outlineExtents(outline, boxH, rows);
        fillRows(r.left, r.top, rows);
        if (nullPen())
            return;
        if (penWidth() <= 1) {
            for (QPoint &p : outline)
                p += QPoint(r.left, r.top);
            thinOutline(outline.data(), int(outline.size()));
        } else {
            wideRing(r, outline, boxW, boxH);
        }
        return;
    } else if (brush.style != TManyShape::bsClear) {
        QPainterPath fill;
        const QRectF box(r.left + 0.5, r.top + 0.5, boxW - 1, boxH - 1);
        if (ellipse)
            fill.addEllipse(box);
        else
            fill.addRoundedRect(box, (cw - 1) / 2.0, (ch - 1) / 2.0);
        m_p.fillPath(fill, qtBrush());
    }
    if (nullPen())
        return;
    const QRectF centre(r.left + 0.5, r.top + 0.5, boxW - 1, boxH - 1);
    const qreal rx = (cw - 1) / 2.0;
    const qreal ry = (ch - 1) / 2.0;
    if (dashes()) {
        QPainterPath line;
        if (ellipse)
            line.addEllipse(centre);
        else
            line.addRoundedRect(centre, rx, ry);
        strokeScaled(line, true);
        return;
    }
    // A solid pen: the band between the shape grown and shrunk by half the
    // pen's width, filled (much cheaper than Qt's stroker on curves).
    const qreal h = penWidth() / 2.0;
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    const QRectF outer = centre.adjusted(-h, -h, h, h);
    const QRectF inner = centre.adjusted(h, h, -h, -h);
    if (ellipse) {
        band.addEllipse(outer);
        if (inner.width() > 0 && inner.height() > 0)
            band.addEllipse(inner);
    } else {
        band.addRoundedRect(outer, rx + h, ry + h);
        if (inner.width() > 0 && inner.height() > 0)
            band.addRoundedRect(inner, std::max<qreal>(rx - h, 0), std::max<qreal>(ry - h, 0));
    }
    m_p.fillPath(band, QBrush(pen.color));
}

void Canvas::polygon(const QPoint *pts, int n)
{
    if (n < 2)
        return;
    if (m_exact) {
        if (brush.style != TManyShape::bsClear) {
            RunSink sink(m_p, qtBrush());
            polygonSpans(pts, n, false, [&](int y, int x0, int x1) { sink.span(y, x0, x1); });
        }
        if (nullPen())
            return;
        if (penWidth() <= 1) {
            thinOutline(pts, n);
            return;
        }
    } else if (brush.style != TManyShape::bsClear) {
        QPainterPath fill;
        fill.setFillRule(Qt::OddEvenFill);
        fill.moveTo(pts[0] + QPointF(0.5, 0.5));
        for (int i = 1; i < n; ++i)
            fill.lineTo(pts[i] + QPointF(0.5, 0.5));
        fill.closeSubpath();
        m_p.fillPath(fill, qtBrush());
    }
    if (nullPen())
        return;
    const qreal o = penOffset();
    QPainterPath line;
    line.moveTo(pts[0] + QPointF(o, o));
    for (int i = 1; i < n; ++i)
        line.lineTo(pts[i] + QPointF(o, o));
    line.closeSubpath();
    strokeScaled(line);
}

void Canvas::clipRound(Bounds r, int corner, bool ellipse)
{
    r = ordered(r);
    const int boxW = r.right - r.left;
    const int boxH = r.bottom - r.top;
    const int cw = ellipse ? boxW : std::min(boxW, std::abs(corner));
    const int ch = ellipse ? boxH : std::min(boxH, std::abs(corner));
    if (boxW <= 0 || boxH <= 0 || cw <= 2 || ch <= 2) {
        clipRect(r);
        return;
    }
    m_p.save();
    if (m_exact) {
        PointBuffer outline;
        roundedOutline(boxW, boxH, cw, ch, outline);
        RowExtents rows;
        outlineExtents(outline, boxH, rows);
        QVarLengthArray<QRect, 256> rects;
        for (int y = 0; y < boxH; ++y) {
            if (rows.minX[y] <= rows.maxX[y])
                rects.append(
                    QRect(r.left + rows.minX[y], r.top + y, rows.maxX[y] - rows.minX[y] + 1, 1));
        }
        QRegion region;
        region.setRects(rects.data(), int(rects.size()));
        m_p.setClipRegion(region, Qt::IntersectClip);
    } else {
        // The shape through the pixel centres, as filled: whatever is clipped
        // to it lies within the outline drawn on the same line.
        QPainterPath path;
        const QRectF box(r.left + 0.5, r.top + 0.5, boxW - 1, boxH - 1);
        if (ellipse)
            path.addEllipse(box);
        else
            path.addRoundedRect(box, (cw - 1) / 2.0, (ch - 1) / 2.0);
        m_p.setClipPath(path, Qt::IntersectClip);
    }
}

void Canvas::clipPolygon(const QPoint *pts, int n)
{
    m_p.save();
    if (m_exact) {
        QVarLengthArray<QRect, 256> rects;
        polygonSpans(pts, n, true,
                     [&](int y, int x0, int x1) { rects.append(QRect(x0, y, x1 - x0, 1)); });
        QRegion region;
        region.setRects(rects.data(), int(rects.size()));
        m_p.setClipRegion(region, Qt::IntersectClip);
    } else {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        if (n > 0) {
            path.moveTo(pts[0] + QPointF(0.5, 0.5));
            for (int i = 1; i < n; ++i)
                path.lineTo(pts[i] + QPointF(0.5, 0.5));
            path.closeSubpath();
        }
        m_p.setClipPath(path, Qt::IntersectClip);
    }
}

// Every pixel of q whose pattern bit is 1 becomes pixel AND colour; the
// others stay. The pattern image paints 1 bits in the colour and 0 bits in
// white, combined by the raster operation destination AND source.
void Canvas::stipple(quint32 colorRef, const uchar rows[8], Bounds q)
{
    q = ordered(q);
    if (q.left == q.right || q.top == q.bottom)
        return;
    // The stored value unchanged, read as 0x00BBGGRR.
    const QRgb c =
        qRgb(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
    QImage pattern(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(pattern.scanLine(y));
        for (int x = 0; x < 8; ++x)
            line[x] = (rows[y] & (0x80 >> x)) ? c : qRgb(255, 255, 255);
    }
    m_p.save();
    m_p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    m_p.setBrushOrigin(0, 0);
    m_p.fillRect(toQRect(q), QBrush(pattern));
    m_p.restore();
}

// --- One figure: its routine and geometry on one rectangle ----------------

struct Figure
{
    Routine routine = Routine::Rectangle;
    Bounds rect;
    int corner = 0;
    QPoint pts[TManyShape::StarBufferSize];
    int count = 0;
};

void drawFigure(Canvas &canvas, const Figure &f, bool foreTools)
{
    switch (f.routine) {
    case Routine::Rectangle:
        canvas.rectangle(f.rect);
        break;
    case Routine::RoundRect:
        canvas.roundShape(f.rect, f.corner, false);
        break;
    case Routine::Ellipse:
        if (foreTools) {
            // Clip to the ellipse and draw the whole control with the fore tools.
            canvas.clipRound(f.rect, 0, true);
            canvas.rectangle({0, 0, canvas.controlWidth(), canvas.controlHeight()});
            canvas.unclip();
        } else {
            canvas.roundShape(f.rect, 0, true);
        }
        break;
    default:
        canvas.polygon(f.pts, f.count);
        break;
    }
}

void clipFigure(Canvas &canvas, const Figure &f)
{
    switch (f.routine) {
    case Routine::Rectangle:
        canvas.clipRect(f.rect);
        break;
    case Routine::RoundRect:
        canvas.clipRound(f.rect, f.corner, false);
        break;
    case Routine::Ellipse:
        canvas.clipRound(f.rect, 0, true);
        break;
    default:
        canvas.clipPolygon(f.pts, f.count);
        break;
    }
}

} // namespace

// ===========================================================================
// Construction

TManyShape::TManyShape(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    resize(25, 25);
}

TManyShape::~TManyShape() = default;

// ===========================================================================
// Setters

void TManyShape::setColorRef(quint32 &field, quint32 value)
{
    if (field == value)
        return;
    field = value;
    repaint();
}

void TManyShape::setAlign(TAlign value)
{
    if (value == m_align || !isEnumValue<TAlign>(value))
        return;
    m_align = value;
    watchParent();
    realign();
}

QColor TManyShape::backColor() const
{
    return ColorRef::toColor(m_backColor);
}

void TManyShape::setBackColor(const QColor &color)
{
    setBackColorRef(ColorRef::fromColor(color));
}

void TManyShape::setBackColorRef(quint32 value)
{
    setColorRef(m_backColor, value);
}

void TManyShape::setFillDirection(TFillDirection value)
{
    if (value == m_fillDirection || !isEnumValue<TFillDirection>(value))
        return;
    m_fillDirection = value;
    repaint();
}

QColor TManyShape::foreColor() const
{
    return ColorRef::toColor(m_foreColor);
}

void TManyShape::setForeColor(const QColor &color)
{
    setForeColorRef(ColorRef::fromColor(color));
}

void TManyShape::setForeColorRef(quint32 value)
{
    setColorRef(m_foreColor, value);
}

QColor TManyShape::gradientToColor() const
{
    return ColorRef::toColor(m_gradientToColor);
}

void TManyShape::setGradientToColor(const QColor &color)
{
    setGradientToColorRef(ColorRef::fromColor(color));
}

void TManyShape::setGradientToColorRef(quint32 value)
{
    setColorRef(m_gradientToColor, value);
}

void TManyShape::setImage(const QImage &picture)
{
    if (picture.isNull()) {
        clearImage();
        return;
    }
    m_image = picture.copy();
    m_image.setDevicePixelRatio(1.0);
    update();
}

void TManyShape::setImage(const QPixmap &picture)
{
    setImage(picture.toImage());
}

void TManyShape::clearImage()
{
    if (m_image.isNull())
        return;
    m_image = QImage();
    update();
}

void TManyShape::setInVectorPercent(int value)
{
    if (value == m_inVectorPercent || value < 0 || value > 100)
        return;
    m_inVectorPercent = value;
    update();
}

QColor TManyShape::outlineColor() const
{
    return ColorRef::toColor(m_outlineColor);
}

void TManyShape::setOutlineColor(const QColor &color)
{
    setOutlineColorRef(ColorRef::fromColor(color));
}

void TManyShape::setOutlineColorRef(quint32 value)
{
    setColorRef(m_outlineColor, value);
}

void TManyShape::setOutlineStyle(TPenStyle value)
{
    if (value == m_outlineStyle || !isEnumValue<TPenStyle>(value))
        return;
    m_outlineStyle = value;
    repaint();
}

void TManyShape::setOutlineWidth(int value)
{
    if (value == m_outlineWidth)
        return;
    m_outlineWidth = value;
    repaint();
}

void TManyShape::setPattern(TBrushStyle value)
{
    if (value == m_pattern || !isEnumValue<TBrushStyle>(value))
        return;
    m_pattern = value;
    repaint();
}

void TManyShape::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TManyShape::setRoundPerc(int value)
{
    if (value == m_roundPerc)
        return;
    m_roundPerc = value;
    update();
}

QColor TManyShape::shadowColor() const
{
    return ColorRef::toColor(m_shadowColor);
}

void TManyShape::setShadowColor(const QColor &color)
{
    setShadowColorRef(ColorRef::fromColor(color));
}

void TManyShape::setShadowColorRef(quint32 value)
{
    setColorRef(m_shadowColor, value);
}

void TManyShape::setShadowDepth(int value)
{
    if (value == m_shadowDepth || value > width() / 2 || value > height() / 2)
        return;
    m_shadowDepth = value;
    update();
}

void TManyShape::setShadowOrient(TShadowOrient value)
{
    if (value == m_shadowOrient || value < soNone || value > soLowerLeft)
        return;
    m_shadowOrient = value;
    update();
}

void TManyShape::setShadowFill(TShadowFill value)
{
    if (value == m_shadowFill || !isEnumValue<TShadowFill>(value))
        return;
    m_shadowFill = value;
    repaint();
}

void TManyShape::setShape(TGPShapeType value)
{
    if (value == m_shape || !isEnumValue<TGPShapeType>(value))
        return;
    m_shape = value;
    if (isSquareKind(value) && m_align != alNone)
        setAlign(alNone);
    if (value == gstStar) {
        if (m_inVectorPercent == 0)
            setInVectorPercent(50);
        if (m_vectors < 10)
            setVectors(10);
        if (m_startingAngle != 90)
            setStartingAngle(90);
    }
    update();
}

void TManyShape::setStartingAngle(int value)
{
    if (value == m_startingAngle || value < 0 || value > 359)
        return;
    m_startingAngle = value;
    update();
}

void TManyShape::setSurfaceType(TSurfaceType value)
{
    if (value == m_surfaceType || !isEnumValue<TSurfaceType>(value))
        return;
    m_surfaceType = value;
    repaint();
}

void TManyShape::setVectors(int value)
{
    if (value == m_vectors || value < 3 || value > 100)
        return;
    m_vectors = value;
    update();
}

// ===========================================================================
// Alignment (a simple one: against the parent's rectangle)

void TManyShape::watchParent()
{
    QWidget *parent = m_align == alNone ? nullptr : parentWidget();
    if (parent == m_watchedParent)
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent;
    if (m_watchedParent)
        m_watchedParent->installEventFilter(this);
}

void TManyShape::realign()
{
    QWidget *parent = parentWidget();
    if (!parent || m_align == alNone)
        return;
    const QRect area = parent->rect();
    switch (m_align) {
    case alTop:
        setGeometry(0, 0, area.width(), height());
        break;
    case alBottom:
        setGeometry(0, area.height() - height(), area.width(), height());
        break;
    case alLeft:
        setGeometry(0, 0, width(), area.height());
        break;
    case alRight:
        setGeometry(area.width() - width(), 0, width(), area.height());
        break;
    case alClient:
        setGeometry(area);
        break;
    default:
        break;
    }
}

bool TManyShape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        realign();
    return QWidget::eventFilter(watched, event);
}

void TManyShape::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        watchParent();
        realign();
    }
    QWidget::changeEvent(event);
}

// ===========================================================================
// Events

void TManyShape::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TManyShape::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TManyShape::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popupMenu) {
        m_popupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWidget::contextMenuEvent(event);
}

// ===========================================================================
// Geometry

bool TManyShape::isSquareKind(TGPShapeType kind)
{
    return kind == gstSquare || kind == gstRoundSquare || kind == gstCircle;
}

void TManyShape::shapeRects(TGPShapeType kind, TShadowOrient orient, int width, int height,
                            int outlineWidth, int shadowDepth, Bounds *figure, Bounds *shadow)
{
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

int TManyShape::diamondVertices(const Bounds &r, QPoint offset, QPoint *out)
{
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
    out[0] = QPoint(L + w / 2, T) + offset;
    out[1] = QPoint(L + w - 1, T + h / 2) + offset;
    out[2] = QPoint(L + w / 2, T + h - 1) + offset;
    out[3] = QPoint(L, T + h / 2) + offset;
    return 4;
}

int TManyShape::triangleVertices(TGPShapeType kind, const Bounds &r, QPoint offset, QPoint *out)
{
    const int L = r.left, T = r.top, w = r.width(), h = r.height();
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

int TManyShape::starVertices(const Bounds &r, QPoint offset, int inVectorPercent, int vectors,
                             int startingAngle, QPoint *out)
{
    if (vectors < 1 || vectors >= StarBufferSize)
        return 0;
    const int hw = r.width() / 2;
    const int hh = r.height() / 2;
    const int radius = hw < hh ? hw - 4 : hh - 4; // negative under 8 px: mirrored
    const long double k = (100 - inVectorPercent) / 100.0L;
    const long double pi = 3.14159265358979323846264338327950288L;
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

int TManyShape::cornerSize(int width, int height, int roundPerc)
{
    return int((long long)std::max(width, height) * roundPerc / 100);
}

int TManyShape::mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = (long long)a * b;
    long long q = c;
    const bool negative = (p < 0) != (q < 0);
    p = p < 0 ? -p : p;
    q = q < 0 ? -q : q;
    const long long r = (2 * p + q) / (2 * q);
    return int(negative ? -r : r);
}

// ===========================================================================
// Paint

void TManyShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter);
}

void TManyShape::paintTo(QPainter &painter)
{
    // 1-2. Paint's own side effects on the square kinds.
    if (isSquareKind(m_shape)) {
        if (m_align != alNone)
            m_shape = TGPShapeType(m_shape - 1); // for good, no setter, no repaint
        else if (height() < width())
            resize(height(), height()); // left edge unchanged
    }
    const int W = width();
    const int H = height();

    // The figure and shadow geometry; no dynamic memory.
    const Routine routine = routineOf(m_shape);
    Figure fig;
    Figure shd;
    fig.routine = shd.routine = routine;
    shapeRects(m_shape, m_shadowOrient, W, H, m_outlineWidth, m_shadowDepth, &fig.rect, &shd.rect);
    const bool withShadow = m_shadowOrient != soNone;
    auto computeGeometry = [&](Figure &f) {
        switch (routine) {
        case Routine::RoundRect:
            f.corner = cornerSize(W, H, m_roundPerc);
            break;
        case Routine::Diamond:
            f.count = diamondVertices(f.rect, QPoint(0, 0), f.pts);
            break;
        case Routine::Triangle:
            f.count = triangleVertices(m_shape, f.rect, QPoint(0, 0), f.pts);
            break;
        case Routine::Star:
            f.count = starVertices(f.rect, QPoint(0, 0), m_inVectorPercent, m_vectors,
                                   m_startingAngle, f.pts);
            break;
        default:
            break;
        }
    };
    computeGeometry(fig);
    if (withShadow)
        computeGeometry(shd);

    painter.save();
    // Drawing is clipped to the control's rectangle (as it is after Paint's
    // own width change).
    painter.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrushOrigin(0, 0);
    Canvas canvas(painter, W, H);

    const PenTool outlinePen{ColorRef::toColor(m_outlineColor), m_outlineWidth, m_outlineStyle};
    auto shadowTools = [&] {
        canvas.pen = {QColor(0, 0, 0), 1, psSolid};
        canvas.brush = {ColorRef::toColor(m_shadowColor), bsSolid};
        canvas.transparentBackground = false;
    };
    auto backTools = [&] {
        canvas.pen = outlinePen;
        canvas.brush = {ColorRef::toColor(m_backColor), bsSolid};
        canvas.transparentBackground = false;
    };
    auto foreTools = [&] {
        canvas.pen = outlinePen;
        canvas.brush = {ColorRef::toColor(m_foreColor), m_pattern};
        canvas.transparentBackground = false;
    };
    auto outlineTools = [&] {
        canvas.pen = outlinePen;
        canvas.brush = {QColor(), bsClear};
        canvas.transparentBackground = false;
    };

    // 2. Shadow pass.
    if (withShadow) {
        shadowTools();
        if (m_shadowFill == sfSolid) {
            drawFigure(canvas, shd, false);
        } else {
            const uchar *rows = m_shadowFill == sf25Percent ? kStipple25 : kStipple50;
            if (routine == Routine::Rectangle) {
                canvas.stipple(m_shadowColor, rows, shd.rect);
            } else {
                clipFigure(canvas, shd);
                canvas.stipple(m_shadowColor, rows, shd.rect);
                canvas.unclip();
            }
        }
    }

    // 3. Surface pass.
    switch (m_surfaceType) {
    case stBrushTransparent:
        foreTools();
        if (routine == Routine::RoundRect)
            canvas.transparentBackground = true;
        drawFigure(canvas, fig, true);
        break;
    case stBrushOpaque:
        backTools();
        drawFigure(canvas, fig, false);
        foreTools();
        drawFigure(canvas, fig, true);
        break;
    case stBrushImage:
        canvas.brush.style = bsSolid;
        clipFigure(canvas, fig);
        if (m_image.width() > 0 && m_image.height() > 0) {
            QImage tile = m_image;
            if (tile.hasAlphaChannel())
                tile = tile.convertToFormat(QImage::Format_RGB32); // copied opaquely
            const int pw = tile.width();
            const int ph = tile.height();
            for (int y = 0; y < H; y += ph) {
                for (int x = 0; x < W; x += pw)
                    canvas.drawImage(x, y, tile);
            }
        }
        canvas.unclip();
        break;
    case stGradientFill: {
        canvas.brush.style = bsSolid;
        clipFigure(canvas, fig);
        quint32 startRef = m_backColor;
        quint32 endRef = m_gradientToColor;
        if (m_fillDirection == gdDown || m_fillDirection == gdRight)
            std::swap(startRef, endRef);
        const QColor start = ColorRef::toColor(startRef);
        const QColor end = ColorRef::toColor(endRef);
        const int dr = end.red() - start.red();
        const int dg = end.green() - start.green();
        const int db = end.blue() - start.blue();
        const bool vertical = m_fillDirection == gdUp || m_fillDirection == gdDown;
        for (int i = 0; i < 256; ++i) {
            const QColor band(start.red() + mulDiv(i, dr, 255), start.green() + mulDiv(i, dg, 255),
                              start.blue() + mulDiv(i, db, 255));
            QRect r;
            if (vertical) {
                const int top = mulDiv(i, H, 256);
                r = QRect(0, top, W, mulDiv(i + 1, H, 256) - top);
            } else {
                const int left = mulDiv(i, W, 256);
                r = QRect(left, 0, mulDiv(i + 1, W, 256) - left, H);
            }
            canvas.fillRect(r, band);
        }
        canvas.unclip();
        break;
    }
    case stBrush50PercentOpaque:
    case stBrush25PercentOpaque:
        clipFigure(canvas, fig);
        canvas.stipple(m_backColor,
                       m_surfaceType == stBrush50PercentOpaque ? kStipple50 : kStipple25, fig.rect);
        canvas.unclip();
        break;
    }

    // 4. Outline pass.
    outlineTools();
    if (routine == Routine::RoundRect)
        canvas.transparentBackground = true;
    drawFigure(canvas, fig, false);

    painter.restore();
}

// ===========================================================================
// Stored descriptions

namespace {

bool readInt(const QJsonValue &value, int *out)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return false;
        *out = int(d);
        return true;
    }
    if (value.isString()) {
        bool ok = false;
        const int v = value.toString().trimmed().toInt(&ok, 0);
        if (ok)
            *out = v;
        return ok;
    }
    return false;
}

template <typename E> bool readEnum(const QJsonValue &value, E *out)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    if (value.isString()) {
        bool ok = false;
        const int v = meta.keyToValue(value.toString().trimmed().toLatin1().constData(), &ok);
        if (ok) {
            *out = E(v);
            return true;
        }
    }
    int v = 0;
    if (readInt(value, &v) && meta.valueToKey(v)) {
        *out = E(v);
        return true;
    }
    return false;
}

bool readColor(const QJsonValue &value, quint32 *out)
{
    if (value.isString()) {
        static const struct
        {
            const char *name;
            quint32 ref;
        } names[] = {
            {"clBlack", ColorRef::clBlack},
            {"clWhite", ColorRef::clWhite},
            {"clBlue", ColorRef::clBlue},
            {"clRed", ColorRef::clRed},
            {"clBtnFace", ColorRef::clBtnFace},
            {"clBtnShadow", ColorRef::clBtnShadow},
            {"clBtnHighlight", ColorRef::clBtnHighlight},
            {"clWindowText", ColorRef::clWindowText},
        };
        const QString s = value.toString().trimmed();
        for (const auto &n : names) {
            if (s.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
                *out = n.ref;
                return true;
            }
        }
        bool ok = false;
        const qlonglong v = s.toLongLong(&ok, 0);
        if (ok && v >= -2147483648LL && v <= 0xFFFFFFFFLL) {
            *out = quint32(v);
            return true;
        }
        return false;
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d != std::floor(d) || d < -2147483648.0 || d > 4294967295.0)
            return false;
        *out = quint32(qint64(d));
        return true;
    }
    return false;
}

} // namespace

void TManyShape::applyProperty(const char *name, const QJsonValue &value)
{
    const QByteArray key(name);
    if (key == "Align") {
        TAlign v;
        if (readEnum(value, &v))
            setAlign(v);
    } else if (key == "BackColor") {
        quint32 v;
        if (readColor(value, &v))
            setBackColorRef(v);
    } else if (key == "FillDirection") {
        TFillDirection v;
        if (readEnum(value, &v))
            setFillDirection(v);
    } else if (key == "ForeColor") {
        quint32 v;
        if (readColor(value, &v))
            setForeColorRef(v);
    } else if (key == "GradientToColor") {
        quint32 v;
        if (readColor(value, &v))
            setGradientToColorRef(v);
    } else if (key == "Image") {
        if (value.isString()) {
            QImage picture(value.toString());
            if (!picture.isNull())
                setImage(picture);
        } else if (value.isNull()) {
            clearImage();
        }
    } else if (key == "InVectorPercent") {
        int v;
        if (readInt(value, &v))
            setInVectorPercent(v);
    } else if (key == "OutlineColor") {
        quint32 v;
        if (readColor(value, &v))
            setOutlineColorRef(v);
    } else if (key == "OutlineStyle") {
        TPenStyle v;
        if (readEnum(value, &v))
            setOutlineStyle(v);
    } else if (key == "OutlineWidth") {
        int v;
        if (readInt(value, &v))
            setOutlineWidth(v);
    } else if (key == "Pattern") {
        TBrushStyle v;
        if (readEnum(value, &v))
            setPattern(v);
    } else if (key == "RoundPerc") {
        int v;
        if (readInt(value, &v))
            setRoundPerc(v);
    } else if (key == "ShadowColor") {
        quint32 v;
        if (readColor(value, &v))
            setShadowColorRef(v);
    } else if (key == "ShadowDepth") {
        int v;
        if (readInt(value, &v))
            setShadowDepth(v);
    } else if (key == "ShadowOrient") {
        TShadowOrient v;
        if (readEnum(value, &v))
            setShadowOrient(v);
    } else if (key == "ShadowFill") {
        TShadowFill v;
        if (readEnum(value, &v))
            setShadowFill(v);
    } else if (key == "Shape") {
        TGPShapeType v;
        if (readEnum(value, &v))
            setShape(v);
    } else if (key == "StartingAngle") {
        int v;
        if (readInt(value, &v))
            setStartingAngle(v);
    } else if (key == "SurfaceType") {
        TSurfaceType v;
        if (readEnum(value, &v))
            setSurfaceType(v);
    } else if (key == "Vectors") {
        int v;
        if (readInt(value, &v))
            setVectors(v);
    }
}

void TManyShape::applyStored(const QJsonObject &settings)
{
    // The order of the property table (PopupMenu cannot be stored as data).
    static const char *const order[] = {
        "Align",      "BackColor",       "FillDirection", "ForeColor",    "GradientToColor",
        "Image",      "InVectorPercent", "OutlineColor",  "OutlineStyle", "OutlineWidth",
        "Pattern",    "RoundPerc",       "ShadowColor",   "ShadowDepth",  "ShadowOrient",
        "ShadowFill", "Shape",           "StartingAngle", "SurfaceType",  "Vectors",
    };
    for (const char *name : order) {
        const auto it = settings.constFind(QLatin1String(name));
        if (it != settings.constEnd())
            applyProperty(name, it.value());
    }
}
