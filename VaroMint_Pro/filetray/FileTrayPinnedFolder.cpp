#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileBookmark.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/NativePath.h"
#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"
#include "VaroMint_Pro/settingsvalues/JsonFields.h"

#include <QDir>
#include <QHashFunctions>

namespace varomint {

namespace {

constexpr QLatin1StringView kIdKey{"id"};
constexpr QLatin1StringView kPathKey{"path"};
constexpr QLatin1StringView kBookmarkDataKey{"bookmarkData"};
constexpr QLatin1StringView kDisplayNameKey{"displayName"};
constexpr QLatin1StringView kMaxZoneSlotsKey{"maxZoneSlots"};

JsonDecoded<QByteArray> base64Data(const platform::Value& value) {
    JsonDecoded<QString> text = jsonFields::string(value);
    if (!text) return std::unexpected(text.error());
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Latin-1 conversion maps anything outside it to '?', which Base64 rejects as well.
    if (!decoded)
        return std::unexpected(JsonDecodingError{
            JsonDecodingError::Kind::dataCorrupted, {}, QStringLiteral("Encountered Data is not valid Base64.")});
    return std::move(*decoded);
}

QUrl directoryUrl(const QString& path) { return platform::fileUrl(path); }

// A URL's path as Foundation gives it: without the slash that marks a directory.
QString urlPath(const QUrl& url) {
    QString path = platform::filePathOfUrl(url);
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

}  // namespace

QString FileTrayPinnedFolder::bookmarkCacheKey() const {
    const QByteArray bytes = bookmarkData.value_or(QByteArray());
    return id + u'|' + path + u'|' + QString::number(qHash(bytes));
}

QUrl FileTrayPinnedFolder::resolvedURL(PinnedFolderBookmarkCache* bookmarks) const {
    if (!bookmarkData) return directoryUrl(path);
    const QString key = bookmarkCacheKey();
    if (bookmarks)
        if (std::optional<QUrl> cached = bookmarks->url(key)) return *cached;
    // A stale bookmark is used as it is; neither it nor `path` is rewritten.
    const platform::FileSystem& fs = platform::Platform::current().fileSystem();
    std::optional<QString> resolved;
    if (std::optional<platform::FileBookmark> bookmark = platform::FileBookmark::fromData(*bookmarkData))
        resolved = bookmark->resolve(fs);
    const QUrl url = resolved ? directoryUrl(*resolved) : directoryUrl(path);
    if (bookmarks) bookmarks->store(key, url);
    return url;
}

QString FileTrayPinnedFolder::resolvedPath(PinnedFolderBookmarkCache* bookmarks) const {
    return urlPath(resolvedURL(bookmarks));
}

bool FileTrayPinnedFolder::isAccessibleDirectory(PinnedFolderBookmarkCache* bookmarks) const {
    return platform::Platform::current()
        .fileSystem()
        .isDirectory(platform::filePathOfUrl(resolvedURL(bookmarks)))
        .value_or(false);
}

QString FileTrayPinnedFolder::displayNameAtPath(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString last = clean.mid(slash + 1);
    return last.isEmpty() ? clean : last;
}

platform::Value FileTrayPinnedFolder::toJson() const {
    platform::ValueMap object{
        {QString(kIdKey), id},
        {QString(kPathKey), path},
        {QString(kDisplayNameKey), displayName},
    };
    if (bookmarkData) object.insert(QString(kBookmarkDataKey), QString::fromLatin1(bookmarkData->toBase64()));
    if (maxZoneSlots) object.insert(QString(kMaxZoneSlotsKey), *maxZoneSlots);
    return object;
}

JsonDecoded<FileTrayPinnedFolder> FileTrayPinnedFolder::decode(const platform::Value& json) {
    if (JsonDecoded<void> ok = jsonFields::expectObject(json); !ok) return std::unexpected(ok.error());
    JsonDecoded<QString> id = jsonFields::requiredString(json, kIdKey);
    if (!id) return std::unexpected(id.error());
    JsonDecoded<QString> path = jsonFields::requiredString(json, kPathKey);
    if (!path) return std::unexpected(path.error());
    JsonDecoded<std::optional<QByteArray>> bookmark = jsonFields::optionalAs(json, kBookmarkDataKey, base64Data);
    if (!bookmark) return std::unexpected(bookmark.error());
    JsonDecoded<std::optional<QString>> displayName = jsonFields::optionalString(json, kDisplayNameKey);
    if (!displayName) return std::unexpected(displayName.error());
    JsonDecoded<std::optional<qint64>> maxZoneSlots = jsonFields::optionalInteger(json, kMaxZoneSlotsKey);
    if (!maxZoneSlots) return std::unexpected(maxZoneSlots.error());
    return FileTrayPinnedFolder{*id, *path, *bookmark, displayName->value_or(displayNameAtPath(*path)), *maxZoneSlots};
}

std::optional<FileTrayPinnedFolder> FileTrayPinnedFolder::fromJson(const platform::Value& json) {
    JsonDecoded<FileTrayPinnedFolder> folder = decode(json);
    if (!folder) return std::nullopt;
    return *folder;
}

}  // namespace varomint
