/*
 * Maps a pen style to one of four static patterns that last for the whole program. Any other
 * style, solid included, gives nullptr, which Canvas treats as an unbroken line.
 */
#include "Gpshape/DashPattern.h"

namespace Raster {

const DashPattern *cosmeticDashes(ShapeTypes::TPenStyle style)
{
    static const DashPattern dash{2, {18, 6}};
    static const DashPattern dot{2, {3, 3}};
    static const DashPattern dashDot{4, {9, 6, 3, 6}};
    static const DashPattern dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (style) {
    case ShapeTypes::psDash:
        return &dash;
    case ShapeTypes::psDot:
        return &dot;
    case ShapeTypes::psDashDot:
        return &dashDot;
    case ShapeTypes::psDashDotDot:
        return &dashDotDot;
    default:
        return nullptr;
    }
}

} // namespace Raster
