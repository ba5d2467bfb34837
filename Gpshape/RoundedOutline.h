#pragma once

#include <QPoint>
#include <QVarLengthArray>

// Ellipses and rounded rectangles for the figure control's drawing surface.
namespace Raster {

using PointBuffer = QVarLengthArray<QPoint, 512>;

// The closed 8-connected outline of a box W x H whose corners are the
// quarters of a cw x ch ellipse (cw == W and ch == H: an ellipse), inscribed
// in the box: its extreme pixels touch all four sides. Pixel positions in
// clockwise order starting at the top, relative to the box. Consecutive
// points are neighbours or the ends of a straight horizontal or vertical run,
// so walkClosed() visits the whole ring.
void roundedOutline(int boxW, int boxH, int cw, int ch, PointBuffer &out);

// The leftmost and rightmost pixel of each row of a closed outline
// (box-relative; minX > maxX on a row the outline misses), for fills and regions.
struct RowExtents
{
    QVarLengthArray<int, 256> minX;
    QVarLengthArray<int, 256> maxX;
};

void outlineExtents(const PointBuffer &outline, int boxH, RowExtents &rows);

} // namespace Raster
