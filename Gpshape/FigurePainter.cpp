#include "Gpshape/FigurePainter.h"

#include "Gpshape/Canvas.h"
#include "Gpshape/PolygonSpans.h"
#include "Gpshape/TManyShape.h"
#include "controls/ColorRef.h"

#include <utility>

namespace FigurePainter {

namespace {

using Raster::Bounds;
using Raster::Canvas;

static_assert(TManyShape::StarBufferSize <= Raster::MaxPolygonPoints);

// The primitive a kind is drawn with.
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

// One figure (the shape itself or its shadow): its routine and geometry on
// one rectangle, held without dynamic memory.
struct Figure
{
    Routine routine = Routine::Rectangle;
    Bounds rect;
    int corner = 0;
    QPoint pts[TManyShape::StarBufferSize];
    int count = 0;
};

void place(const TManyShape &shape, Figure &f)
{
    switch (f.routine) {
    case Routine::RoundRect:
        f.corner = TManyShape::cornerSize(shape.width(), shape.height(), shape.roundPerc());
        break;
    case Routine::Diamond:
        f.count = TManyShape::diamondVertices(f.rect, QPoint(0, 0), f.pts);
        break;
    case Routine::Triangle:
        f.count = TManyShape::triangleVertices(shape.shape(), f.rect, QPoint(0, 0), f.pts);
        break;
    case Routine::Star:
        f.count = TManyShape::starVertices(f.rect, QPoint(0, 0), shape.inVectorPercent(),
                                           shape.vectors(), shape.startingAngle(), f.pts);
        break;
    default:
        break;
    }
}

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

void shadowPass(const TManyShape &shape, Canvas &canvas, const Figure &shd)
{
    canvas.pen = {QColor(0, 0, 0), 1, TManyShape::psSolid};
    canvas.brush = {shape.shadowColor(), TManyShape::bsSolid};
    canvas.transparentBackground = false;
    if (shape.shadowFill() == TManyShape::sfSolid) {
        drawFigure(canvas, shd, false);
        return;
    }
    const uchar *rows =
        shape.shadowFill() == TManyShape::sf25Percent ? Raster::Stipple25 : Raster::Stipple50;
    if (shd.routine == Routine::Rectangle) {
        canvas.stipple(shape.shadowColorRef(), rows, shd.rect);
    } else {
        clipFigure(canvas, shd);
        canvas.stipple(shape.shadowColorRef(), rows, shd.rect);
        canvas.unclip();
    }
}

// The picture repeated from the control's origin, copied opaquely.
void tilePicture(const TManyShape &shape, Canvas &canvas)
{
    if (shape.image().width() <= 0 || shape.image().height() <= 0)
        return;
    QImage tile = shape.image();
    if (tile.hasAlphaChannel())
        tile = tile.convertToFormat(QImage::Format_RGB32);
    const int pw = tile.width();
    const int ph = tile.height();
    for (int y = 0; y < shape.height(); y += ph) {
        for (int x = 0; x < shape.width(); x += pw)
            canvas.drawImage(x, y, tile);
    }
}

// 256 bands from BackColor to GradientToColor in the fill direction.
void gradient(const TManyShape &shape, Canvas &canvas)
{
    const int W = shape.width();
    const int H = shape.height();
    quint32 startRef = shape.backColorRef();
    quint32 endRef = shape.gradientToColorRef();
    const TManyShape::TFillDirection direction = shape.fillDirection();
    if (direction == TManyShape::gdDown || direction == TManyShape::gdRight)
        std::swap(startRef, endRef);
    const QColor start = ColorRef::toColor(startRef);
    const QColor end = ColorRef::toColor(endRef);
    const int dr = end.red() - start.red();
    const int dg = end.green() - start.green();
    const int db = end.blue() - start.blue();
    const bool vertical = direction == TManyShape::gdUp || direction == TManyShape::gdDown;
    const auto mulDiv = &TManyShape::mulDiv;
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
}

void surfacePass(const TManyShape &shape, Canvas &canvas, const Figure &fig)
{
    const Raster::PenTool outlinePen{shape.outlineColor(), shape.outlineWidth(),
                                     shape.outlineStyle()};
    auto foreTools = [&] {
        canvas.pen = outlinePen;
        canvas.brush = {shape.foreColor(), shape.pattern()};
        canvas.transparentBackground = false;
    };
    switch (shape.surfaceType()) {
    case TManyShape::stBrushTransparent:
        foreTools();
        if (fig.routine == Routine::RoundRect)
            canvas.transparentBackground = true;
        drawFigure(canvas, fig, true);
        break;
    case TManyShape::stBrushOpaque:
        canvas.pen = outlinePen;
        canvas.brush = {shape.backColor(), TManyShape::bsSolid};
        canvas.transparentBackground = false;
        drawFigure(canvas, fig, false);
        foreTools();
        drawFigure(canvas, fig, true);
        break;
    case TManyShape::stBrushImage:
        canvas.brush.style = TManyShape::bsSolid;
        clipFigure(canvas, fig);
        tilePicture(shape, canvas);
        canvas.unclip();
        break;
    case TManyShape::stGradientFill:
        canvas.brush.style = TManyShape::bsSolid;
        clipFigure(canvas, fig);
        gradient(shape, canvas);
        canvas.unclip();
        break;
    case TManyShape::stBrush50PercentOpaque:
    case TManyShape::stBrush25PercentOpaque:
        clipFigure(canvas, fig);
        canvas.stipple(shape.backColorRef(),
                       shape.surfaceType() == TManyShape::stBrush50PercentOpaque
                           ? Raster::Stipple50
                           : Raster::Stipple25,
                       fig.rect);
        canvas.unclip();
        break;
    }
}

} // namespace

void paint(const TManyShape &shape, QPainter &painter)
{
    const int W = shape.width();
    const int H = shape.height();
    Figure fig;
    Figure shd;
    fig.routine = shd.routine = routineOf(shape.shape());
    TManyShape::shapeRects(shape.shape(), shape.shadowOrient(), W, H, shape.outlineWidth(),
                           shape.shadowDepth(), &fig.rect, &shd.rect);
    const bool withShadow = shape.shadowOrient() != TManyShape::soNone;
    place(shape, fig);
    if (withShadow)
        place(shape, shd);

    painter.save();
    // Nothing outside the control, even where a figure is wider than it.
    painter.setClipRect(QRect(0, 0, W, H), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setBrushOrigin(0, 0);
    Canvas canvas(painter, W, H);

    if (withShadow)
        shadowPass(shape, canvas, shd);
    surfacePass(shape, canvas, fig);

    canvas.pen = {shape.outlineColor(), shape.outlineWidth(), shape.outlineStyle()};
    canvas.brush = {QColor(), TManyShape::bsClear};
    // A rounded outline leaves its dash gaps as they are.
    canvas.transparentBackground = fig.routine == Routine::RoundRect;
    drawFigure(canvas, fig, false);

    painter.restore();
}

} // namespace FigurePainter
