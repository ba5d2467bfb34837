#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where the program's windows and boxes come up: centred on the available
// area of their screen. A window that does not fit is put at the area's top
// or left edge instead, so that its title strip, and with it the means to
// move the window, stays on screen.
namespace ScreenPlacement {

// The top-left corner for an outer frame of `frame`'s size within `available`.
QPoint placed(const QRect &frame, const QRect &available);

// Where a window already on screen goes when its screen's available area
// becomes `available`: it stays while the strip of `stripHeight` rows across
// the top of its outer frame lies wholly within the area; otherwise it comes
// to the place given by placed().
QPoint keptWithin(const QRect &frame, int stripHeight, const QRect &available);

// Moves a window, by its outer frame, to that place on its own screen; on
// Wayland, where the compositor places windows, leaves it where it is.
void centre(QWidget *window);

} // namespace ScreenPlacement
