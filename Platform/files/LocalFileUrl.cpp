#include "Platform/files/LocalFileUrl.h"

#include "Platform/files/NativePath.h"


namespace platform {

std::expected<QString, QString> localFilePath(const QUrl& url) {
    if (!url.isValid()) return std::unexpected(QStringLiteral("invalid-url"));
    if (!url.isLocalFile()) return std::unexpected(QStringLiteral("not-a-file-url"));
    if (!url.host().isEmpty()) return std::unexpected(QStringLiteral("remote-host"));
    // A name that is not UTF-8 keeps its bytes.
    const QString path = filePathOfUrl(url);
    if (path.contains(QChar(0))) return std::unexpected(QStringLiteral("nul-in-path"));
    // Only a leading slash makes a path absolute here: Qt also takes ":..." for one of its
    // resources, which no other program can open.
    if (!path.startsWith(u'/')) return std::unexpected(QStringLiteral("relative-path"));
    return path;
}

}  // namespace platform
