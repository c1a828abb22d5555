#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace platform {
class FileSystem;
}

namespace varomint {

// A user's background image file. Its path is stored as chosen and also arrives in imported
// backups and profiles, so it is read only when it names a regular file within the size cap,
// and never on the main queue. [any thread]
namespace background_image_file {

inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The decoded image; none, with a debug-log line, for a FIFO, a device, a missing or oversized
// file or one that is no image.
std::optional<QImage> read(const QString& path, const platform::FileSystem& files);

}  // namespace background_image_file

}  // namespace varomint
