#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

namespace varomint {

class CustomIconReferences;
class Defaults;
class DockProfile;

// Why an image could not become a custom icon; `text` is what the user is told.
struct CustomIconError {
    enum class Kind { notAnImage, cannotStore };
    Kind kind = Kind::cannotStore;
    QString text;
};

// The image files that stand in for the icons of dock items, applications and profiles: copied
// into the program's own folder, loaded through a memory-bounded cache that notices changed or
// vanished files, and deleted only inside that folder. Also the map from bundle identifiers to
// the custom icons the profiles give them. Static; thread-safe; the cache and the map start
// afresh under a newly installed platform.
class CustomIconManager {
public:
    CustomIconManager() = delete;

    struct IconFileMetadata {
        std::optional<QDateTime> modificationDate;
        std::optional<quint64> fileSize;
        bool operator==(const IconFileMetadata&) const = default;
    };

    // Images larger than this on their long side are cached as one bitmap of this size.
    static constexpr int kMaxCachedPixels = 512;
    static constexpr qint64 kCacheCostLimit = 32 * 1024 * 1024;

    // "Application Support/VaroMintPro/CustomIcons".
    static QString customIconsDirectory();
    // True when `path` names a file directly inside the custom icon folder, compared by
    // canonical path components: "..", a sibling folder with a longer name and a link leading
    // out of the folder all answer false.
    static bool isInsideCustomIconsDirectory(const QString& path);

    // Lets the user pick an image (an open panel, not modal) and imports it; the completion
    // gets the stored path, the chosen file's own path when it could not be copied, or nothing
    // when the panel was cancelled or the file is no image. [main]
    static void chooseIcon(std::function<void(std::optional<QString>)> completion);
    // Copies the image file, byte for byte, into the folder under a new UUID name with the
    // source's extension; the file is there whole before its path is returned. A file that does
    // not read as an image is refused and nothing is stored.
    [[nodiscard]] static std::expected<QString, CustomIconError> importIcon(const QString& sourcePath);
    // Deletes the icons of ours in the folder that `references` does not hold (imported but
    // never saved into a setting) and the temporary files of our icon writes cut short. Files
    // of any other name stay.
    static void removeStaleIcons(const CustomIconReferences& references);

    // The image to draw for a custom icon path, downsampled and cached; nothing when the file is
    // missing, unreadable or no image.
    static std::optional<QImage> loadImage(const QString& path);
    static QImage downsampledIfLarge(const QImage& image);
    static bool iconFileExists(const QString& path);
    static std::optional<IconFileMetadata> fileMetadata(const QString& path);
    // Always drops the scale entry; the file and its cached image only inside the folder.
    static void deleteIcon(const QString& path);
    static void setScale(const QString& path, double scale);
    static void resetScale(const QString& path);

    // The explicit path when given, else the profiles' custom icon of the application.
    static std::optional<QString> customIconPath(const QString& bundleIdentifier, const std::optional<QString>& explicitPath);
    static std::optional<QImage> imageForApp(const QString& bundleIdentifier, const std::optional<QString>& explicitPath);
    // Rebuilds the bundle identifier map from the top-level app items of all profiles (the
    // first profile giving an application an icon wins); true when it changed.
    static bool syncAppIconPaths(const QList<DockProfile>& profiles);
    static QHash<QString, QString> appIconPaths();
};

}  // namespace varomint
