#include "Platform/files/LocalFileUrl.h"

#include <QDir>

namespace platform {

std::expected<QString, QString> localFilePath(const QUrl& url) {
    if (!url.isValid()) return std::unexpected(QStringLiteral("invalid-url"));
    if (!url.isLocalFile()) return std::unexpected(QStringLiteral("not-a-file-url"));
    if (!url.host().isEmpty()) return std::unexpected(QStringLiteral("remote-host"));
    const QString path = url.toLocalFile();
    if (path.contains(QChar(0))) return std::unexpected(QStringLiteral("nul-in-path"));
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return std::unexpected(QStringLiteral("relative-path"));
    return path;
}

}  // namespace platform
