#include "app/InputFilters.h"

#include "app/TypeAheadGuard.h"

#include <QApplication>
#include <QPointer>

namespace InputFilters {

void install(HeldKeys::KeyboardQuery keyboard)
{
    static QPointer<QObject> installed;
    if (!qApp || installed)
        return;
    // The filter installed last sees an event first.
    //
    // 1. TypeAheadGuard drops the input that arrives just after a box closes.
    //    It needs no history: whatever is dropped is gone for every control.
    auto *guard = new TypeAheadGuard(qApp);
    qApp->installEventFilter(guard);
    // 2. HeldKeys comes before it: it must see every physical press and
    //    release, those the guard then drops included, to know which keys
    //    are down; its repeats and held keys then pass the guard in turn.
    auto *held = new HeldKeys(qApp, std::move(keyboard));
    qApp->installEventFilter(held);
    installed = held;
    // The hint style (TFlatHint) also watches the whole application, for the
    // controls of every window. It only looks and never takes an event from
    // the others, so where it stands changes nothing. PixelFonts does too,
    // while a form is being built, for font changes only.
}

} // namespace InputFilters
