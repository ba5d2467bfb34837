#pragma once

#include "Gpshape/ShapeTypes.h"

#include <QPoint>

// Where a figure's pieces lie within its control: the figure and shadow
// rectangles, the vertices of the pointed kinds, the corner of the rounded
// ones. Plain functions of the settings, so the painter and the control share
// one answer and tests need no widget.
namespace ShapeGeometry {

using namespace ShapeTypes;

// Square, rounded square and circle: the kinds that settle their own size.
bool isSquareKind(TGPShapeType kind);

// Figure and shadow rectangles for the given settings (shadow all zero for
// soNone); the diamond's shadow moves horizontally only.
void shapeRects(TGPShapeType kind, TShadowOrient orient, int width, int height, int outlineWidth,
                int shadowDepth, Bounds *figure, Bounds *shadow);

// Vertices placed on the rectangle and moved by offset; return the count.
int diamondVertices(const Bounds &r, QPoint offset, QPoint *out);
int triangleVertices(TGPShapeType kind, const Bounds &r, QPoint offset, QPoint *out);

// Writes vectors + 1 vertices into out (room for MaxFigurePoints) and returns
// vectors, the number the polygon uses; 0 for a count out of that room.
// Rounds half to even.
int starVertices(const Bounds &r, QPoint offset, int inVectorPercent, int vectors,
                 int startingAngle, QPoint *out);

// Rounded-rectangle corner size from the control's size.
int cornerSize(int width, int height, int roundPerc);

// a * b / c rounded half away from zero, the product held in 64 bits so that
// it never overflows; c == 0 gives -1. A quotient beyond int's range wraps
// (the gradient divides by 255 and 256 and never meets one).
int mulDiv(int a, int b, int c);

} // namespace ShapeGeometry
