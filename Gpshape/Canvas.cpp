/*
 * Draws the figure control's primitives either pixel by pixel or as Qt paths, with the mode fixed
 * once by the constructor from the painter's device transform. In exact mode fills become
 * horizontal runs handed to RunSink, and thin or curved outlines are walked through walkClosed. In
 * scaled mode the same geometry becomes paths through the pixel centres, which QPainter fills or
 * strokes. Each primitive paints its brush first and its pen over it, reading pen, brush and
 * transparentBackground at the call. Each clip method saves the painter state once, and unclip
 * restores it.
 */
#include "Gpshape/Canvas.h"

#include "Gpshape/PolygonSpans.h"
#include "Gpshape/RasterLine.h"
#include "Gpshape/RunSink.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace Raster {

Canvas::Canvas(QPainter &painter, int controlWidth, int controlHeight)
    : m_p(painter), m_width(controlWidth), m_height(controlHeight)
{
    // Exact mode needs an identity or a translation with whole-number offsets: dx 10.0 keeps it,
    // while dx 10.5 or any scale or rotation sends every primitive down the path route.
    const QTransform t = painter.deviceTransform();
    m_exact = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
              t.dy() == std::floor(t.dy());
}

QBrush Canvas::qtBrush() const
{
    switch (brush.style) {
    case ShapeTypes::bsSolid:
        return QBrush(brush.color);
    case ShapeTypes::bsHorizontal:
        return QBrush(brush.color, Qt::HorPattern);
    case ShapeTypes::bsVertical:
        return QBrush(brush.color, Qt::VerPattern);
    case ShapeTypes::bsFDiagonal:
        return QBrush(brush.color, Qt::FDiagPattern);
    case ShapeTypes::bsBDiagonal:
        return QBrush(brush.color, Qt::BDiagPattern);
    case ShapeTypes::bsCross:
        return QBrush(brush.color, Qt::CrossPattern);
    case ShapeTypes::bsDiagCross:
        return QBrush(brush.color, Qt::DiagCrossPattern);
    default:
        return QBrush();
    }
}

// Round joins on polygons, so wide outlines keep the figures' points blunt
// and even; a curve has no corners, and miter joins between its flattened
// pieces are much cheaper.
QPen Canvas::qtPen(const QColor &color, bool dashed, bool curve) const
{
    // Only a 1-px pen ever gets a dash pattern, because dashes() is null for wider pens. Qt
    // measures dash lengths in pen widths, so here they are pixels, and each pattern alternates
    // dash and gap with an even count.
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
    // With a styled pen and filled gaps, the whole path is first stroked solid in the brush colour
    // and the dashes go over it, so the gaps show the brush colour. In the other order the solid
    // stroke would hide the dashes.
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
    // A fresh DashState restarts the pattern at the first point on each call and carries on across
    // corners. With dash 18/6, walk pixels 0-17 are marks and 18-23 are gaps, which take the brush
    // colour if gapsFilled and are otherwise left alone; pixel 24 starts the next mark.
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
    // For psInsideFrame the edges move in so the w-wide band stays within the given bounds. For w
    // 3, left and top move in by 1 and right and bottom by 1; for w 4, by 2 and by 1.
    r = insideFrame(r);
    const int w = penWidth();
    // Outline lines: columns L and R-1, rows T and B-1.
    const int xl = r.left, xr = r.right - 1, yt = r.top, yb = r.bottom - 1;

    if (brush.style != ShapeTypes::bsClear) {
        QRect inside;
        // The fill starts just past the inner edge of each pen band. For w 3, L 0 and R 10 the
        // bands take columns -1..1 and 8..10, leaving 2..7 to the brush; an invalid result means
        // the bands meet.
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
        // An even width leans up and left, so w 2 on outline column 0 covers columns -1 and 0.
        const int ol = xl - w / 2, ot = yt - w / 2;
        const int orr = xr - w / 2 + w, ob = yb - w / 2 + w; // exclusive
        const int il = ol + w, it = ot + w, ir = orr - w, ib = ob - w;
        if (il >= ir || it >= ib) {
            fillRect(QRect(ol, ot, orr - ol, ob - ot), c);
            return;
        }
        // Top and bottom bands span the full width and the side bands only the rows between them,
        // so no pixel is painted twice.
        fillRect(QRect(ol, ot, orr - ol, w), c);
        fillRect(QRect(ol, ib, orr - ol, w), c);
        fillRect(QRect(ol, it, w, ib - it), c);
        fillRect(QRect(ir, it, w, ib - it), c);
        return;
    }

    // Styled 1-px pen: from the top-right corner, anticlockwise.
    const QPoint corners[4] = {QPoint(xr, yt), QPoint(xl, yt), QPoint(xl, yb), QPoint(xr, yb)};
    // Both routes run from the top-right corner, so the dash pattern starts there in either mode.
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
    if (brush.style == ShapeTypes::bsClear)
        return;
    RunSink sink(m_p, qtBrush());
    // Row y of the extents is control row top + y. A row with minX > maxX has no pixel, and the
    // span end is exclusive, hence maxX + 1.
    for (qsizetype y = 0; y < rows.minX.size(); ++y) {
        if (rows.minX[y] <= rows.maxX[y])
            sink.span(top + int(y), left + rows.minX[y], left + rows.maxX[y] + 1);
    }
}

// A pen of width w > 1 on a rounded shape, exact mode: every pixel p of the
// 1-px outline becomes the w x w block [p - w/2, p - w/2 + w), the same
// cover a wide pen has across each side of a rectangle. The band therefore
// always covers the shape's outermost pixels.
void Canvas::wideRing(const Bounds &r, const PointBuffer &outline, int boxW, int boxH)
{
    const int w = penWidth();
    const int half = w / 2;
    const int rows = boxH + w; // outline row y covers rows y - half .. y - half + w - 1
    // Each row keeps separate column extents for the ring's left and right halves, so a row across
    // the ring gives two spans and the inside stays open. Up to 256 rows need no heap memory.
    QVarLengthArray<int, 256> lmin(rows), lmax(rows), rmin(rows), rmax(rows);
    std::fill(lmin.begin(), lmin.end(), INT_MAX);
    std::fill(rmin.begin(), rmin.end(), INT_MAX);
    std::fill(lmax.begin(), lmax.end(), INT_MIN);
    std::fill(rmax.begin(), rmax.end(), INT_MIN);
    auto visit = [&](int x, int y) {
        // The split is at the centre column: for boxW 10, x 0..4 is left and x 5..9 is right.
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
        // Where the two blocks touch or overlap, as near the ring's top and bottom, a single span
        // covers both.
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
    // An ellipse uses the whole box as its corner. A rounded rectangle's corner is taken as
    // positive and limited to the box, so corner -40 on a 30 x 60 box gives cw 30 and ch 40.
    const int cw = ellipse ? boxW : std::min(boxW, std::abs(corner));
    const int ch = ellipse ? boxH : std::min(boxH, std::abs(corner));
    if (cw <= 2 || ch <= 2) {
        // A ring this small has no room for a curve: drawn as a rectangle.
        const ShapeTypes::TPenStyle style = pen.style;
        if (style == ShapeTypes::psInsideFrame)
            pen.style = ShapeTypes::psSolid; // already shrunk
        rectangle(r);
        pen.style = style;
        return;
    }

    if (m_exact) {
        PointBuffer outline;
        roundedOutline(boxW, boxH, cw, ch, outline);
        RowExtents rows;
        outlineExtents(outline, boxH, rows);
        // The ring and the row extents are relative to the box's corner, and fillRows adds r.left
        // and r.top. The brush fills each row end to end, outline pixels included, and the pen is
        // drawn over it.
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
    } else if (brush.style != ShapeTypes::bsClear) {
        QPainterPath fill;
        // The path runs through the pixel centres, so a box boxW pixels wide spans boxW - 1 units
        // and a corner of cw pixels gets radius (cw - 1) / 2, e.g. cw 21 gives 10.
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
    // Odd-even filling turns the inner shape into a hole and leaves only the ring. For w 4, h is
    // 2, so the outer box grows 2 units on each side and the inner one shrinks 2.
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
        if (brush.style != ShapeTypes::bsClear) {
            RunSink sink(m_p, qtBrush());
            polygonSpans(pts, n, false, [&](int y, int x0, int x1) { sink.span(y, x0, x1); });
        }
        if (nullPen())
            return;
        // A wider pen in exact mode is not turned into pixel blocks. It falls through to Qt's
        // stroker below, on the line offset by penOffset.
        if (penWidth() <= 1) {
            thinOutline(pts, n);
            return;
        }
    } else if (brush.style != ShapeTypes::bsClear) {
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
    // o is the pixel centre, 0.5, except for an even width in exact mode, where 0.5 - 1/16 nudges
    // the line up and left.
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
    // Every route saves the painter state exactly once, clipRect included, so a single unclip
    // balances the call even for an empty or small shape.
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
        // Span ends are exclusive, so x1 - x0 is the run's width. Each span becomes a
        // one-pixel-high rectangle of the region.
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
    // White ANDed with any pixel leaves it unchanged, which is why the 0 bits are painted white.
    m_p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // Origin 0, 0 anchors the 8 x 8 tile to the painter's origin, so separate stipple calls line
    // up whatever q is.
    m_p.setBrushOrigin(0, 0);
    m_p.fillRect(toQRect(q), QBrush(pattern));
    m_p.restore();
}

} // namespace Raster
