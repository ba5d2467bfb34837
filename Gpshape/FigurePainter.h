#pragma once

class QPainter;
class TManyShape;

// Draws a figure control's figure and shadow with its current settings.
namespace FigurePainter {

// Three passes over the control's rectangle, on a painter whose origin is
// the control's top-left corner: the shadow (solid or stippled), the surface
// (brushes, picture tiles, gradient or stipple, clipped to the figure) and
// the outline on top. Only the figure and its shadow are touched, so the
// parent's background shows through everywhere else.
void paint(const TManyShape &shape, QPainter &painter);

} // namespace FigurePainter
