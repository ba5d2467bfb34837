/*
 * Returns the desktop set by install(), or else one system desktop that is built on first use and
 * then shared.
 */
#include "app/Desktop.h"

#include "app/SystemDesktop.h"

namespace {
// Not owned here; install(nullptr) clears it, so later calls fall back to the system desktop.
Desktop *installed = nullptr;
}

Desktop &Desktop::current()
{
    if (installed)
        return *installed;
    static SystemDesktop system;
    return system;
}

void Desktop::install(Desktop *desktop)
{
    installed = desktop;
}
