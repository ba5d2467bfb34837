#pragma once

#include "app/HeldKeys.h"

#include <functional>

class QEvent;
class QObject;
class QWidget;

// The one place where input is looked at before the controls get it.
//
// The filters that serve the whole program stand on the application, once and
// in a fixed order, and only install puts them there; none of them installs
// or calls another. Whatever serves one window or one part of it watches that
// part through `watch`, which shows it the part's events from the same place,
// rather than through a filter of its own on each widget. The watchers:
// - the borderless frame (frame/BorderlessFrame): dragging and the title strip;
// - the key preview (frame/KeyPreview): the typed codes of both windows;
// - the question area (questions/TScrollBox, shown its input by the test
//   window): focus glides and arrows out of view;
// - the results window (resulta/TResultados): its held shortcuts.
namespace InputFilters {

// Installs them, once; later calls do nothing and return null. `keyboard`
// tells which keys are down (tests put their own keyboard in the X server's
// place).
//
// Returns the HeldKeys it made, to which the application hands each key from
// the keyboard before any filter sees it (RaciomarApp::notify): Qt's bridge
// to screen readers, a filter installed whenever a reader starts listening,
// takes keys at their window and posts copies back later, no longer the
// keyboard's. Under an application that does not, they go unjudged.
HeldKeys *install(HeldKeys::KeyboardQuery keyboard = HeldKeys::platformKeyboard());

// Sees an event before the widget it is for; true takes it.
using Watcher = std::function<bool(QWidget *watched, QEvent *event)>;

// Shows `watcher` the input (keys, mouse buttons and moves, the wheel, context
// menus), the focus coming in and the showing of `root` and of every widget
// inside it in its window, those added later included, after the filters of
// the whole program have let them through. Key events are shown at their
// first stop only. Watchers added later see an event first. The watch ends
// when `owner` goes.
void watch(QWidget *root, QObject *owner, Watcher watcher);

} // namespace InputFilters
