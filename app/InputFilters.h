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
// - the question area (questions/TScrollBox): focus glides and arrows out of view;
// - the results window (resulta/TResultados): its held shortcuts.
namespace InputFilters {

// Installs them, once; later calls do nothing. `keyboard` tells which keys
// are down (tests put their own keyboard in the X server's place).
void install(HeldKeys::KeyboardQuery keyboard = HeldKeys::platformKeyboard());

// Puts HeldKeys back before every application filter installed after it.
// It must judge each key from the keyboard before anything else can take the
// key: Qt's bridge to screen readers, installed whenever a reader starts
// listening, takes keys at their window and posts copies back later, no
// longer the keyboard's. The application calls this as each such key comes
// (RaciomarApp::notify), the one moment before any filter sees it.
void keepFirst();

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
