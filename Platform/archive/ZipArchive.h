#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// What an archive may unpack to before it is refused.
struct ArchiveLimits {
    qint64 maxTotalBytes = qint64(512) * 1024 * 1024;
    qint64 maxEntries = 10000;
};

// The exit statuses of "unzip -o": 0 success; the others are failures.
inline constexpr int kUnzipSucceeded = 0;
inline constexpr int kUnzipBadArchive = 3;   // malformed, or refused by the checks below
inline constexpr int kUnzipNoSuchArchive = 9;
inline constexpr int kUnzipWriteFailed = 50;

struct ExtractionResult {
    int status = kUnzipSucceeded;
    QString reason;  // empty on success
    bool succeeded() const { return status == kUnzipSucceeded; }
};

// Unpacks `archivePath` into the existing folder `destination`, overwriting files of the same
// name, as "unzip -o" does. Every entry is checked before anything is written: an absolute
// path, a ".." component, a link pointing outside `destination`, an entry of another type than
// file, folder or link, or more than the limits allow refuses the whole archive, which then
// leaves `destination` untouched; one that fails while writing (a size in the headers that
// lied, a full disk) may leave part of it. Files are always real, so this has no simulated form.
ExtractionResult extractOverwriting(const QString& archivePath, const QString& destination,
                                    const ArchiveLimits& limits = {});

}  // namespace platform
