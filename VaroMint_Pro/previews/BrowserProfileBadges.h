#pragma once

#include "Platform/ax/AXElement.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform {
class Platform;
}

namespace varomint {

// The profile pictures of a Chromium-based browser, as badges on its windows' previews: the
// window's profile button names the profile, the browser's "Local State" lists the profiles,
// and each profile folder holds its picture. Only reads the browser's files. Profile and
// account names never reach the debug log. Main thread.
class BrowserProfileBadges {
public:
    // A data directory found under the configuration folder: its name there and its path.
    struct DataDirectory {
        QString name;
        QString path;
        bool operator==(const DataDirectory&) const = default;
    };

    static constexpr int kMaxSearchDepth = 8;
    static constexpr double kIconCacheSeconds = 10.0;
    // Larger files are not read.
    static constexpr qint64 kMaxStateFileBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

    explicit BrowserProfileBadges(platform::Platform& platform);

    // The description of the window's profile button; none while "showBrowserProfileBadge" is off.
    std::optional<QString> avatarButtonDescription(const platform::AXElement& windowElement) const;
    // Depth first, an element before its children, at most kMaxSearchDepth levels below.
    static std::optional<QString> findAvatarButtonDescription(const platform::AXElement& element, int depth);
    // The picture of the profile the description names: exactly, else by one of its parts.
    std::optional<QImage> profileIcon(const QString& description);
    // Profile name to picture, reloaded at most every kIconCacheSeconds.
    QHash<QString, QImage> loadProfileIcons();
    // The text before and inside the last parentheses, and what follows a leading "Hi, ".
    static QStringList parseProfileNameCandidates(const QString& description);
    // Data directories one and two levels below the configuration folder, sorted by name.
    QList<DataDirectory> loadChromiumProfiles() const;
    // The data directory a running instance of the browser holds locked; remembered per bundle
    // identifier once found.
    std::optional<QString> detectChromiumDataPath(const QString& bundleIdentifier);
    std::optional<QString> lockedDataDirectory(const QString& directory, const QSet<qint32>& processIDs) const;
    // The directory of a valid state file: a JSON object whose "profile" holds an
    // "info_cache" object.
    std::optional<QString> validatedDataDirectory(const QString& stateFilePath) const;
    // A key of "info_cache" names a folder inside the data directory: one path component, not
    // "." or "..".
    static bool isSafeProfileFolderName(const QString& name);

    // Where the browsers keep their data directories: the user's configuration folder
    // ("google-chrome", "chromium", "BraveSoftware/Brave-Browser", ...).
    QString browserDataRoot() const;

private:
    // "info_cache" of a valid state file; none when the file is missing, too large or malformed.
    std::optional<QHash<QString, QStringList>> readProfiles(const QString& stateFilePath) const;

    platform::Platform& platform_;
    QHash<QString, QImage> profileIconCache_;
    QDateTime profileIconLoadDate_;  // invalid: never loaded
    std::optional<std::pair<QString, QString>> detectedDataDirectory_;  // (bundle identifier, directory)
};

}  // namespace varomint
