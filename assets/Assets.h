#pragma once

#include <QString>

// Where the compiled-in pictures live.
namespace Assets {
inline QString path(const QString &relative) { return QStringLiteral(":/assets/") + relative; }
} // namespace Assets
