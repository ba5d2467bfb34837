#pragma once

// The windows ask for "Verdana", "MS Sans Serif" and "Tahoma" at fixed pixel
// sizes. Where those are not installed, free fonts of close metrics take their
// place so that the fixed-size boxes still hold their texts.
#include <QList>

#include <functional>

class QFont;
class QString;
class QWidget;

namespace Fonts {
void install();

// Forms store point sizes, but the windows are laid out for character heights
// in whole pixels at 96 dpi (10 pt is 13 px on any screen): converts the fonts
// a form set on a window and its children.
void usePixelHeights(QWidget *window);

// The substitute fonts run wider than those the windows were laid out for: a
// few texts get a narrower font, the least narrowing that lets them all fit.
// One width for all the widgets given, so that texts side by side read alike.
using FitTest = std::function<bool(const QWidget *, const QFont &)>;
void condense(const QList<QWidget *> &widgets, const FitTest &fits);

// A word-wrapped label's text stays within its height in `font`.
bool wrapsWithinHeight(const QWidget *label, const QFont &font);

// Narrows a widget's font just enough for `text` to fit `width` pixels.
void condenseToWidth(QWidget *widget, const QString &text, int width);
} // namespace Fonts
