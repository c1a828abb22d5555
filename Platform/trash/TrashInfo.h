#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace platform::trashinfo {

// The contents of a .trashinfo file: `path` is percent-encoded, the date written in local time.
QByteArray format(const QByteArray& path, const QDateTime& deletionDate);

struct Parsed {
    QByteArray path;        // decoded, as written (absolute, or relative to the trash's base)
    QDateTime deletionDate; // invalid when missing or malformed
};
// Empty for a damaged file: no [Trash Info] group first, no Path, or a Path holding NUL.
std::optional<Parsed> parse(const QByteArray& contents);

// Resolves `path` against `base` (absolute, normalised) and removes ".", ".." and repeated
// slashes. Empty when a relative path climbs above `base`, or the result is not absolute.
std::optional<QByteArray> normalised(const QByteArray& path, const QByteArray& base);

}  // namespace platform::trashinfo
