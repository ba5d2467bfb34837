#pragma once

#include <QString>

// Minutes and two-digit seconds, as the countdown shows them: "9:59". The
// results give the time used in the same form, so this stays a header of its own.
inline QString clockText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
