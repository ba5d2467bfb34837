#include "Gpshape/DashPattern.h"

namespace Raster {

const DashPattern *cosmeticDashes(TManyShape::TPenStyle style)
{
    static const DashPattern dash{2, {18, 6}};
    static const DashPattern dot{2, {3, 3}};
    static const DashPattern dashDot{4, {9, 6, 3, 6}};
    static const DashPattern dashDotDot{6, {9, 3, 3, 3, 3, 3}};
    switch (style) {
    case TManyShape::psDash:
        return &dash;
    case TManyShape::psDot:
        return &dot;
    case TManyShape::psDashDot:
        return &dashDot;
    case TManyShape::psDashDotDot:
        return &dashDotDot;
    default:
        return nullptr;
    }
}

} // namespace Raster
