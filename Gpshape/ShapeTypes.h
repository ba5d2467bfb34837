#pragma once

#include <QObject>

// The words the figure control, its painter and its drawing surface share:
// the kinds, surfaces, shadows, pens and brushes by the names the question
// bank stores, and the rectangle the drawing works in. The control publishes
// the enumerations as its own (TManyShape::gstCircle), so the forms and the
// bank keep their names; the layers below it include only this header.
namespace ShapeTypes {
Q_NAMESPACE

enum TGPShapeType {
    gstRectangle,
    gstSquare,
    gstRoundRect,
    gstRoundSquare,
    gstEllipse,
    gstCircle,
    gstDiamond,
    gstStar,
    gstPolyGon,
    gstTriangleLeft,
    gstTriangleRight,
    gstTriangleUp,
    gstTriangleDown
};
Q_ENUM_NS(TGPShapeType)

enum TSurfaceType {
    stBrushTransparent,
    stBrushOpaque,
    stBrushImage,
    stGradientFill,
    stBrush50PercentOpaque,
    stBrush25PercentOpaque
};
Q_ENUM_NS(TSurfaceType)

enum TFillDirection { gdUp, gdDown, gdLeft, gdRight };
Q_ENUM_NS(TFillDirection)

enum TShadowOrient { soNone, soLowerRight, soUpperRight, soUpperLeft, soLowerLeft };
Q_ENUM_NS(TShadowOrient)

enum TShadowFill { sfSolid, sf25Percent, sf50Percent };
Q_ENUM_NS(TShadowFill)

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
Q_ENUM_NS(TPenStyle)

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

// A rectangle in drawing-surface terms: (Left, Top, Right, Bottom), right and
// bottom exclusive.
struct Bounds
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Bounds &, const Bounds &) = default;
};

// The most points a star or polygon has (Vectors runs up to 100); the star
// works out one vertex more than it draws, so its buffers hold one more.
inline constexpr int MaxVectors = 100;
inline constexpr int MaxFigurePoints = MaxVectors + 1;

} // namespace ShapeTypes
