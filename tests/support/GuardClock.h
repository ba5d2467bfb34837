#pragma once

#include "app/TypeAheadGuard.h"

// The clock of the moment in which input is dropped, which only the case
// moves: a window that comes up holds input back until the case lets the
// person take it in, however slowly the machine runs.
namespace GuardClock {

inline qint64 &now()
{
    static qint64 milliseconds = 0;
    return milliseconds;
}

inline void install()
{
    TypeAheadGuard::setClock([] { return now(); });
}

// A person's pause: every window that came up and every box that went is
// past its moment.
[[nodiscard]] inline bool pass()
{
    now() += TypeAheadGuard::unaskedMoment();
    return !TypeAheadGuard::holding();
}

} // namespace GuardClock
