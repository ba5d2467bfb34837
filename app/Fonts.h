#pragma once

// The windows ask for "Verdana", "MS Sans Serif" and "Tahoma" at fixed pixel
// sizes. Where those are not installed, free fonts of close metrics take their
// place so that the fixed-size boxes still hold their texts.
class QString;
class QWidget;

namespace Fonts {
void install();

// Forms store point sizes, but the windows are laid out for character heights
// in whole pixels at 96 dpi (10 pt is 13 px on any screen): converts the fonts
// a form set on a window and its children.
void usePixelHeights(QWidget *window);

// Narrows a widget's font just enough for `text` to fit `width` pixels: the
// signature was drawn for a box narrower than the substitute fonts make it.
void condenseToWidth(QWidget *widget, const QString &text, int width);
} // namespace Fonts
