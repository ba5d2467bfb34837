#pragma once

#include "Gpshape/ShapeTypes.h"

// Dashes of 1-px outlines on the figure control's drawing surface.
namespace Raster {

// Alternating mark and gap lengths in pixels, starting with a mark.
struct DashPattern
{
    int count;
    int lengths[6];
};

// The pattern of a 1-px pen of the given style (dash 18/6, dot 3/3,
// dash-dot 9/6/3/6, dash-dot-dot 9/3/3/3/3/3), or nullptr for a style drawn
// without gaps.
const DashPattern *cosmeticDashes(ShapeTypes::TPenStyle style);

// Walks a pattern pixel by pixel; a pattern restarts with each primitive.
class DashState
{
public:
    explicit DashState(const DashPattern *pattern) : m_pattern(pattern)
    {
        if (m_pattern)
            m_left = m_pattern->lengths[0];
    }
    // Whether the current pixel is marked (always, without a pattern).
    bool mark() const { return !m_pattern || m_index % 2 == 0; }
    void advance()
    {
        if (m_pattern && --m_left == 0) {
            m_index = (m_index + 1) % m_pattern->count;
            m_left = m_pattern->lengths[m_index];
        }
    }

private:
    const DashPattern *m_pattern;
    int m_index = 0;
    int m_left = 0;
};

} // namespace Raster
