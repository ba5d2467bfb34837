#pragma once

#include "resulta/Scoring.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Where a result is kept on disk, and how it gets there.
namespace ResultFile {

// Longest file name most file systems take, in bytes of UTF-8.
inline constexpr int nameMaxBytes = 255;

// "Raciomar - Ana Souza - 2026-12-13.pdf", or "Raciomar - 2026-12-13.pdf"
// without a name. Safe on any file system the user may save to: no
// separator, no control character, none of the characters removable drives
// refuse, and a long name cut short to fit nameMaxBytes.
QString proposedName(const Scoring::Result &result);

// The user's documents folder, or the home folder when there is none.
QString proposedFolder();

// Writes the bytes to path in one step: into a new file beside it that
// replaces path only once everything is written, so that a failure leaves
// path as it was and nothing else behind. Returns why it failed, as a
// sentence for the user, or nothing when the file is saved.
std::optional<QString> save(const QString &path, const QByteArray &bytes);

} // namespace ResultFile
