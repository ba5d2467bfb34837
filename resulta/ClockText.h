#pragma once

#include <QString>

// Minutes and two-digit seconds: "9:59". The results give the time used in
// this form and the test window's countdown the time left; it lives with the
// results, which the test window builds on.
inline QString clockText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
