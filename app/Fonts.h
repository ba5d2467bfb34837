#pragma once

// The windows ask for "Verdana", "MS Sans Serif" and "Tahoma" at fixed pixel
// sizes. Where those are not installed, free fonts of close metrics take their
// place so that the fixed-size boxes still hold their texts.
namespace Fonts {
void install();
}
