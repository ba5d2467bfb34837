#pragma once

#include "Gpshape/ShapeTypes.h"
#include "controls/ColorRef.h"

#include <QImage>

class QPainter;

// Draws a figure control's figure and shadow from a copy of its settings, so
// that the painter knows nothing of the widget.
namespace FigurePainter {

using namespace ShapeTypes;

// A figure control's settings, with the control's defaults: colours as
// stored, 0x00BBGGRR or a system-colour code (controls/ColorRef.h), resolved
// only here, when drawing. Fields in the control's declaration order.
struct Settings
{
    quint32 backColor = ColorRef::clWhite;
    TFillDirection fillDirection = gdUp;
    quint32 foreColor = 0;
    quint32 gradientToColor = 0;
    QImage image;
    int inVectorPercent = 50;
    quint32 outlineColor = 0;
    TPenStyle outlineStyle = psSolid;
    int outlineWidth = 1;
    TBrushStyle pattern = bsClear;
    int roundPerc = 25;
    quint32 shadowColor = 0;
    int shadowDepth = 5;
    TShadowOrient shadowOrient = soNone;
    TGPShapeType shape = gstRectangle;
    int startingAngle = 90;
    TSurfaceType surfaceType = stBrushOpaque;
    int vectors = 10;
    TShadowFill shadowFill = sfSolid;

    bool operator==(const Settings &) const = default;
};

// What is drawn: the settings on a control of this size.
struct Figure : Settings
{
    int width = 0;
    int height = 0;

    bool operator==(const Figure &) const = default;
};

// Three passes over the control's rectangle, on a painter whose origin is
// the control's top-left corner: the shadow (solid or stippled), the surface
// (brushes, picture tiles, gradient or stipple, clipped to the figure) and
// the outline on top. Only the figure and its shadow are touched, so the
// parent's background shows through everywhere else.
void paint(const Figure &figure, QPainter &painter);

} // namespace FigurePainter
