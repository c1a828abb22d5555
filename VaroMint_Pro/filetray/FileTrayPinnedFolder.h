#pragma once

#include "Platform/core/Value.h"
#include "VaroMint_Pro/settings/JsonDecodingError.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace varomint {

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

    // The name shown for a folder stored without one: the last component of its path.
    static QString displayNameAtPath(const QString& path);

    // {"bookmarkData" (Base64), "displayName", "id", "maxZoneSlots", "path"}; absent optionals
    // are left out. Reading needs "id" and "path"; a missing "displayName" is derived from the
    // path; a present value of the wrong type, or a bookmark that is not Base64, fails.
    platform::Value toJson() const;
    static JsonDecoded<FileTrayPinnedFolder> decode(const platform::Value& json);
    static std::optional<FileTrayPinnedFolder> fromJson(const platform::Value& json);
};

}  // namespace varomint
