#pragma once

class QWidget;

namespace WindowDecorations {

// Asks the window manager for a thin border and nothing else: no title bar,
// no buttons, no resizing. Qt's own flags can only ask X11 window managers for
// everything or for nothing, so on X11 the window's decoration hint is written
// directly; elsewhere Qt's flags already give that border and this does nothing.
// Call after the window's flags are final and before it is first shown.
void requestBorderOnly(QWidget *window);

} // namespace WindowDecorations
