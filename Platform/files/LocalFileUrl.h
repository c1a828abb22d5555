#pragma once

#include <QString>
#include <QUrl>

#include <expected>

namespace platform {

// The path a file URL from outside names on this machine, or why it names none: the URL must be
// valid, of the file scheme without a host, and give an absolute path without a NUL. A relative
// path ("file:--help") would be read as an option or from whatever folder the reader stands in,
// and a NUL would cut the path where a C string ends. The reason is a short word for log lines.
[[nodiscard]] std::expected<QString, QString> localFilePath(const QUrl& url);

}  // namespace platform
