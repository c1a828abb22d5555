#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settingsvalues/JsonDecodingError.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace varomint {

class PinnedFolderBookmarkCache;

// A folder the user pinned beside the file tray. `path` is where it was when pinned; the
// bookmark (made then, when possible) finds it again after a move.
struct FileTrayPinnedFolder {
    QString id;
    QString path;
    std::optional<QByteArray> bookmarkData{};
    QString displayName;
    // The most slots the folder's zone may take in the footer zone; none means no cap.
    std::optional<qint64> maxZoneSlots{};

    bool operator==(const FileTrayPinnedFolder&) const = default;

    // The folder's file URL now: where the bookmark leads, else `path`; never fails. Resolved once
    // per bookmark while `bookmarks` lives, a failure included; without it, anew each time. [main]
    QUrl resolvedURL(PinnedFolderBookmarkCache* bookmarks) const;
    // The path of resolvedURL as a URL gives it (no trailing slash): the key of the folder's sort
    // settings.
    QString resolvedPath(PinnedFolderBookmarkCache* bookmarks) const;
    // Whether a directory exists at the path of resolvedURL. [main]
    bool isAccessibleDirectory(PinnedFolderBookmarkCache* bookmarks) const;
    // "<id>|<path>|<hash of the bookmark bytes>"; the hash is stable within one run.
    QString bookmarkCacheKey() const;

    // The name shown for a folder stored without one: the last component of its path.
    static QString displayNameAtPath(const QString& path);

    // {"bookmarkData" (Base64), "displayName", "id", "maxZoneSlots", "path"}; absent optionals
    // are left out. Reading needs "id" and "path"; a missing "displayName" is derived from the
    // path; a present value of the wrong type, or a bookmark that is not Base64, fails.
    platform::Value toJson() const;
    [[nodiscard]] static JsonDecoded<FileTrayPinnedFolder> decode(const platform::Value& json);
    static std::optional<FileTrayPinnedFolder> fromJson(const platform::Value& json);
};

}  // namespace varomint
