#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// What the windows watch: the last step of the input gate (InputGate), which
// sees what the rules of the whole program let through.
//
// Whatever serves one window or one part of it watches that part here,
// rather than through a filter of its own on each widget: one filter on the
// application shows it the part's events. The watchers:
// - the borderless frame (frame/BorderlessFrame): dragging and the title strip;
// - the key preview (frame/KeyPreview): the typed codes of both windows;
// - the question area (questions/TScrollBox, shown its input by the test
//   window): focus glides and arrows out of view.
namespace InputFilters {

// Sees an event before the widget it is for; true takes it.
using Watcher = std::function<bool(QWidget *watched, QEvent *event)>;

// Shows `watcher` the input (keys, mouse buttons and moves, the wheel, context
// menus), the focus coming in and the showing of `root` and of every widget
// inside it in its window, those added later included, after the rules of
// the input gate have let them through. Key events are shown at their
// first stop only. Watchers added later see an event first. The watch ends
// when `owner` goes.
void watch(QWidget *root, QObject *owner, Watcher watcher);

} // namespace InputFilters
