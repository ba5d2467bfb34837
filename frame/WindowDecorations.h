#pragma once

#include <Qt>

class QString;
class QWidget;

namespace WindowDecorations {

// The flags of a window that draws its own title strip. Where the window
// system can draw a thin border without a title (X11), they ask for a border
// with no title bar, system menu or buttons; on Wayland, where Qt would draw a
// title bar of its own inside the window, they ask for no frame at all.
Qt::WindowFlags ownTitleFlags(Qt::WindowType type);

// Asks the X11 window manager for what ownTitleFlags() cannot say through Qt:
// a thin border and nothing else, where the manager is known to draw one
// (openbox, the metacity family); elsewhere no decoration at all, since most
// managers (xfwm4, KWin) turn a request for a border into a full frame with a
// title bar above the window's own. Moving and closing stay offered, so the
// window keeps its drag, its taskbar entry and Alt+F4. Does nothing off X11.
// Call after the window's flags are final and before it is first shown.
void requestBorderOnly(QWidget *window);

// Whether the window manager honours a request for a border without a title.
// Named by the manager's own announced name (_NET_WM_NAME of its check window).
bool drawsBorderWithoutTitle(const QString &managerName);

} // namespace WindowDecorations
