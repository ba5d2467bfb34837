#pragma once

#include "Gpshape/DashPattern.h"
#include "Gpshape/RoundedOutline.h"
#include "Gpshape/ShapeTypes.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>

class QPainterPath;

// The drawing surface the figure control paints on, over a QPainter whose
// origin is the control's top-left corner.
//
// Pixel (x, y) is the unit square [x, x+1) x [y, y+1); its centre stands for
// the vertex (x, y). Right and bottom edges are exclusive.
//
// Exact mode (painter transform a pure integer translation, device pixel
// ratio 1): every primitive is turned into pixel runs filled with
// QPainter::fillRect, so each pixel is decided here, not by Qt's rasteriser:
//   - rectangle(L,T,R,B): 1-px outline on columns L and R-1, rows T and B-1;
//     a pen of width w covers [p - w/2, p - w/2 + w) around each outline
//     line p (an even width leans up/left), with square corners; the brush
//     fills the inside of the outline (with no pen: L..R-2, T..B-2);
//   - polygon: interior by the top-left rule (Raster::polygonSpans), outline
//     by Raster::walkLine;
//   - ellipse / rounded rectangle: the 8-connected ring of
//     Raster::roundedOutline, the brush filling each row between its ends;
//   - clip regions: the same pixel sets (polygons by the non-zero rule);
//   - a 1-px styled pen dashes pixel by pixel, the pattern restarting with
//     each primitive; its gaps take the brush colour when the brush is solid
//     and the background is not transparent. A styled pen wider than 1 is solid;
//   - a pen of width w > 1 turns each pixel p of a curve's 1-px ring into
//     the block [p - w/2, p - w/2 + w)^2; on a polygon Qt strokes it along
//     the line through the pixel centres with round joins, an even width
//     leaning up/left where its edge falls on pixel centres.
// Scaled mode (any other transform, e.g. device pixel ratio 2): the same
// geometry as continuous paths through the pixel centres, filled and stroked
// by Qt without antialiasing at the device's resolution. A solid outline of
// a curve is the band between the shape grown and shrunk by half the pen's
// width; curved and polygon clip regions are the shapes through the pixel
// centres, so the outline drawn on that line covers their border.
//
// Hatch and stipple patterns are anchored to the control's origin.
namespace Raster {

using Bounds = ShapeTypes::Bounds;

// The 8 x 8 stipples of the half and quarter surfaces and shadows, one byte
// a row, most significant bit leftmost.
inline constexpr uchar Stipple50[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
inline constexpr uchar Stipple25[8] = {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00};

inline Bounds ordered(Bounds r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

inline QRect toQRect(const Bounds &r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

struct PenTool
{
    QColor color;
    int width = 1;
    ShapeTypes::TPenStyle style = ShapeTypes::psSolid;
};

struct BrushTool
{
    QColor color;
    ShapeTypes::TBrushStyle style = ShapeTypes::bsClear;
};

class Canvas
{
public:
    Canvas(QPainter &painter, int controlWidth, int controlHeight);

    PenTool pen;
    BrushTool brush;
    // Dash gaps and hatch gaps are left as they are rather than filled.
    bool transparentBackground = false;

    bool exact() const { return m_exact; }
    int controlWidth() const { return m_width; }
    int controlHeight() const { return m_height; }

    // --- primitives, drawn with pen and brush ---

    void rectangle(Bounds r);
    // A rounded rectangle whose corners are quarters of a corner x corner
    // ellipse, or (ellipse) the ellipse inscribed in r.
    void roundShape(Bounds r, int corner, bool ellipse);
    void polygon(const QPoint *pts, int n);

    // --- clipping, undone by unclip() ---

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
    // Every pixel of q whose pattern bit is 1 becomes pixel AND colour
    // (colorRef read as 0x00BBGGRR); the others stay as they are.
    void stipple(quint32 colorRef, const uchar rows[8], Bounds q);
    void drawImage(int x, int y, const QImage &image) { m_p.drawImage(QPoint(x, y), image); }

private:
    // A width of 0 or less draws 1 pixel wide; OutlineWidth is not checked,
    // so an absurd width is capped where it covers everything anyway.
    int penWidth() const { return std::clamp(pen.width, 1, 1024); }
    bool nullPen() const { return pen.style == ShapeTypes::psClear; }
    // Styled only as a 1-px pen; a wider styled pen is solid.
    const DashPattern *dashes() const
    {
        return penWidth() > 1 ? nullptr : cosmeticDashes(pen.style);
    }
    bool gapsFilled() const { return brush.style == ShapeTypes::bsSolid && !transparentBackground; }
    QBrush qtBrush() const;
    QPen qtPen(const QColor &color, bool dashed, bool curve) const;
    Bounds insideFrame(Bounds r) const
    {
        if (pen.style == ShapeTypes::psInsideFrame) {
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
    // 1/64 px), so that where its edge falls on pixel centres (axis-aligned
    // lines) the pixel above/left is covered, as by [p - w/2, p - w/2 + w)
    // on rectangles (Qt's own rule would take the one below/right).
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

} // namespace Raster
