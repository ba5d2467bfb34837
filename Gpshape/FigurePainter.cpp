/*
 * Turns a figure's settings into up to three passes on one Canvas: shadow, surface and outline.
 * paint maps the shape kind to a routine and lets ShapeGeometry place the figure's and the
 * shadow's rectangles and vertices in two Pieces. It then runs the passes in order inside one
 * painter save and restore. The Canvas's pen, brush and transparentBackground are shared state
 * that each pass overwrites before drawing. drawFigure and clipFigure send a Piece to the matching
 * Canvas primitive or clip, and each clipFigure is closed by unclip within its pass.
 */
#include "Gpshape/FigurePainter.h"

#include "Gpshape/Canvas.h"
#include "Gpshape/ShapeGeometry.h"
#include "controls/ColorRef.h"

#include <utility>

namespace FigurePainter {

namespace {

using Raster::Bounds;
using Raster::Canvas;

// The primitive a kind is drawn with.
enum class Routine { Rectangle, RoundRect, Ellipse, Diamond, Triangle, Star };

// Every kind not listed falls to Triangle, whose vertices triangleVertices works out from the kind
// itself; gstPolyGon shares the star routine.
Routine routineOf(TGPShapeType kind)
{
    switch (kind) {
    case gstRectangle:
    case gstSquare:
        return Routine::Rectangle;
    case gstRoundRect:
    case gstRoundSquare:
        return Routine::RoundRect;
    case gstEllipse:
    case gstCircle:
        return Routine::Ellipse;
    case gstDiamond:
        return Routine::Diamond;
    case gstStar:
    case gstPolyGon:
        return Routine::Star;
    default:
        return Routine::Triangle;
    }
}

// One piece (the figure itself or its shadow): its routine and geometry on
// one rectangle, held without dynamic memory.
struct Piece
{
    Routine routine = Routine::Rectangle;
    Bounds rect;
    int corner = 0;
    // Fixed storage: only the first count vertices are drawn, and corner is read only by the
    // round-rectangle routine.
    QPoint pts[MaxFigurePoints];
    int count = 0;
};

void place(const Figure &figure, Piece &f)
{
    switch (f.routine) {
    case Routine::RoundRect:
        // The corner comes from the control's size, not the piece's rectangle, so figure and
        // shadow get the same corner.
        f.corner = ShapeGeometry::cornerSize(figure.width, figure.height, figure.roundPerc);
        break;
    case Routine::Diamond:
        f.count = ShapeGeometry::diamondVertices(f.rect, QPoint(0, 0), f.pts);
        break;
    case Routine::Triangle:
        f.count = ShapeGeometry::triangleVertices(figure.shape, f.rect, QPoint(0, 0), f.pts);
        break;
    case Routine::Star:
        f.count = ShapeGeometry::starVertices(f.rect, QPoint(0, 0), figure.inVectorPercent,
                                              figure.vectors, figure.startingAngle, f.pts);
        break;
    default:
        break;
    }
}

void drawFigure(Canvas &canvas, const Piece &f, bool foreTools)
{
    switch (f.routine) {
    case Routine::Rectangle:
        canvas.rectangle(f.rect);
        break;
    case Routine::RoundRect:
        canvas.roundShape(f.rect, f.corner, false);
        break;
    case Routine::Ellipse:
        // The rectangle's brush fills the ellipse through the clip, and only the parts of the
        // rectangle inside the ellipse clip reach the control.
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

void clipFigure(Canvas &canvas, const Piece &f)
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

void shadowPass(const Figure &figure, Canvas &canvas, const Piece &shd)
{
    canvas.pen = {QColor(0, 0, 0), 1, psSolid};
    canvas.brush = {ColorRef::toColor(figure.shadowColor), bsSolid};
    canvas.transparentBackground = false;
    if (figure.shadowFill == sfSolid) {
        drawFigure(canvas, shd, false);
        return;
    }
    const uchar *rows = figure.shadowFill == sf25Percent ? Raster::Stipple25 : Raster::Stipple50;
    // A rectangle needs no clip, since stipple covers exactly that rectangle. Other shapes are
    // clipped to their outline and then stipple their whole rectangle.
    if (shd.routine == Routine::Rectangle) {
        canvas.stipple(figure.shadowColor, rows, shd.rect);
    } else {
        clipFigure(canvas, shd);
        canvas.stipple(figure.shadowColor, rows, shd.rect);
        canvas.unclip();
    }
}

// The picture repeated from the control's origin, copied opaquely.
void tilePicture(const Figure &figure, Canvas &canvas)
{
    if (figure.image.width() <= 0 || figure.image.height() <= 0)
        return;
    QImage tile = figure.image;
    // Dropping the alpha channel makes each tile replace the pixels under it.
    if (tile.hasAlphaChannel())
        tile = tile.convertToFormat(QImage::Format_RGB32);
    const int pw = tile.width();
    const int ph = tile.height();
    // Tiles start at the control's origin, not the figure's. With W 100 and a 30-pixel tile they
    // land at x 0, 30, 60 and 90, and the clip cuts off the last.
    for (int y = 0; y < figure.height; y += ph) {
        for (int x = 0; x < figure.width; x += pw)
            canvas.drawImage(x, y, tile);
    }
}

// 256 bands from BackColor to GradientToColor in the fill direction.
void gradient(const Figure &figure, Canvas &canvas)
{
    const int W = figure.width;
    const int H = figure.height;
    quint32 startRef = figure.backColor;
    quint32 endRef = figure.gradientToColor;
    const TFillDirection direction = figure.fillDirection;
    // Band 0 lies at the top or the left: BackColor for gdUp and the other unswapped directions,
    // GradientToColor for gdDown and gdRight.
    if (direction == gdDown || direction == gdRight)
        std::swap(startRef, endRef);
    const QColor start = ColorRef::toColor(startRef);
    const QColor end = ColorRef::toColor(endRef);
    const int dr = end.red() - start.red();
    const int dg = end.green() - start.green();
    const int db = end.blue() - start.blue();
    const bool vertical = direction == gdUp || direction == gdDown;
    const auto mulDiv = &ShapeGeometry::mulDiv;
    for (int i = 0; i < 256; ++i) {
        // Channel steps use i / 255, so band 255 has the end colour exactly.
        const QColor band(start.red() + mulDiv(i, dr, 255), start.green() + mulDiv(i, dg, 255),
                          start.blue() + mulDiv(i, db, 255));
        QRect r;
        if (vertical) {
            // Band i ends where band i + 1 begins, so bands neither overlap nor leave gaps. With
            // fewer than 256 pixels some bands are empty, and fillRect skips them.
            const int top = mulDiv(i, H, 256);
            r = QRect(0, top, W, mulDiv(i + 1, H, 256) - top);
        } else {
            const int left = mulDiv(i, W, 256);
            r = QRect(left, 0, mulDiv(i + 1, W, 256) - left, H);
        }
        canvas.fillRect(r, band);
    }
}

void surfacePass(const Figure &figure, Canvas &canvas, const Piece &fig)
{
    const Raster::PenTool outlinePen{ColorRef::toColor(figure.outlineColor), figure.outlineWidth,
                                     figure.outlineStyle};
    auto foreTools = [&] {
        canvas.pen = outlinePen;
        canvas.brush = {ColorRef::toColor(figure.foreColor), figure.pattern};
        canvas.transparentBackground = false;
    };
    switch (figure.surfaceType) {
    case stBrushTransparent:
        foreTools();
        if (fig.routine == Routine::RoundRect)
            canvas.transparentBackground = true;
        drawFigure(canvas, fig, true);
        break;
    // A solid BackColor pass comes first and the pattern brush goes on top, so hatch gaps show
    // BackColor; the outline is drawn in both.
    case stBrushOpaque:
        canvas.pen = outlinePen;
        canvas.brush = {ColorRef::toColor(figure.backColor), bsSolid};
        canvas.transparentBackground = false;
        drawFigure(canvas, fig, false);
        foreTools();
        drawFigure(canvas, fig, true);
        break;
    case stBrushImage:
        canvas.brush.style = bsSolid;
        clipFigure(canvas, fig);
        tilePicture(figure, canvas);
        canvas.unclip();
        break;
    case stGradientFill:
        canvas.brush.style = bsSolid;
        clipFigure(canvas, fig);
        gradient(figure, canvas);
        canvas.unclip();
        break;
    case stBrush50PercentOpaque:
    case stBrush25PercentOpaque:
        // The stippled surfaces clip to the figure, then AND BackColor through the stipple over
        // its rectangle. Surface types not handled here draw no surface.
        clipFigure(canvas, fig);
        canvas.stipple(figure.backColor,
                       figure.surfaceType == stBrush50PercentOpaque ? Raster::Stipple50
                                                                    : Raster::Stipple25,
                       fig.rect);
        canvas.unclip();
        break;
    }
}

} // namespace

void paint(const Figure &figure, QPainter &painter)
{
    const int W = figure.width;
    const int H = figure.height;
    Piece fig;
    Piece shd;
    fig.routine = shd.routine = routineOf(figure.shape);
    // The shadow's vertices are placed only when it is shown, since otherwise shd is never drawn.
    ShapeGeometry::shapeRects(figure.shape, figure.shadowOrient, W, H, figure.outlineWidth,
                              figure.shadowDepth, &fig.rect, &shd.rect);
    const bool withShadow = figure.shadowOrient != soNone;
    place(figure, fig);
    if (withShadow)
        place(figure, shd);

    // This save and the restore at the end undo the clip and the render hints. Every clip a pass
    // pushes is popped by unclip before then.
    painter.save();
    // Nothing outside the control, even where a figure is wider than it.
    painter.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrushOrigin(0, 0);
    // The canvas reads the device transform here, so exact or scaled mode is fixed for all three
    // passes.
    Canvas canvas(painter, W, H);

    if (withShadow)
        shadowPass(figure, canvas, shd);
    surfacePass(figure, canvas, fig);

    canvas.pen = {ColorRef::toColor(figure.outlineColor), figure.outlineWidth, figure.outlineStyle};
    canvas.brush = {QColor(), bsClear};
    // A rounded outline leaves its dash gaps as they are.
    canvas.transparentBackground = fig.routine == Routine::RoundRect;
    drawFigure(canvas, fig, false);

    painter.restore();
}

} // namespace FigurePainter
