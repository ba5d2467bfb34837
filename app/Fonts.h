#pragma once

// The windows ask for "Verdana", "MS Sans Serif" and "Tahoma" at fixed pixel
// sizes. Where those are not installed, free fonts of close metrics take their
// place; NarrowFit keeps the fixed-size boxes holding their texts.
namespace Fonts {
void install();
} // namespace Fonts
