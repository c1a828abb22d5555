#include "VaroMint_Pro/dockmodel/CustomIconManager.h"

#include "Platform/core/Platform.h"
#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/locale/Localizer.h"
#include "Platform/ui/ModalUI.h"
#include "VaroMint_Pro/dockmodel/CustomIconReferences.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/ProcessWideCache.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kCustomIconsFolder{"/CustomIcons"};
// An icon file larger than this is not read.
constexpr qint64 kMaxIconFileBytes = 64 * 1024 * 1024;

struct CachedIcon {
    QImage image;
    CustomIconManager::IconFileMetadata metadata;
    qint64 cost = 0;
    quint64 lastUse = 0;
};

// Bounded by the bytes of its bitmaps; the least recently used entries go first.
struct IconCache {
    QHash<QString, CachedIcon> entries;
    qint64 totalCost = 0;
    quint64 clock = 0;

    void remove(const QString& path) {
        if (const auto it = entries.constFind(path); it != entries.constEnd()) {
            totalCost -= it->cost;
            entries.erase(it);
        }
    }
    void insert(const QString& path, CachedIcon icon) {
        remove(path);
        icon.lastUse = ++clock;
        totalCost += icon.cost;
        entries.insert(path, std::move(icon));
        while (totalCost > CustomIconManager::kCacheCostLimit && entries.size() > 1) {
            auto oldest = std::min_element(entries.begin(), entries.end(),
                                           [](const CachedIcon& a, const CachedIcon& b) { return a.lastUse < b.lastUse; });
            totalCost -= oldest->cost;
            entries.erase(oldest);
        }
    }
};

ProcessWideCache<IconCache>& iconCache() {
    static ProcessWideCache<IconCache> cache;
    return cache;
}

ProcessWideCache<QHash<QString, QString>>& appIconPathMap() {
    static ProcessWideCache<QHash<QString, QString>> map;
    return map;
}

QString localized(const QString& english, const QString& comment) {
    return platform::Platform::current().localizer().localized(english, comment);
}

// The names importIcon gives: an upper-case UUID and the source's extension.
QString newIconFileName(const QString& suffix) {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + suffix;
}

bool isImportedIconName(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.[^/]*$"));
    return pattern.match(name).hasMatch();
}

// What FileSystem::writeAtomically leaves beside an icon when its write is cut short.
bool isInterruptedIconWrite(const QString& name) {
    const std::optional<QString> target = platform::atomicWriteTarget(name);
    return target && isImportedIconName(*target);
}

qint64 costOf(const QImage& image) { return qint64(image.width()) * image.height() * 4; }

std::optional<QImage> decodeImage(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

QString CustomIconManager::customIconsDirectory() {
    return platform::Platform::current().locations().applicationSupport() + kCustomIconsFolder;
}

bool CustomIconManager::isInsideCustomIconsDirectory(const QString& path) {
    if (path.isEmpty()) return false;
    const QString folder = QFileInfo(customIconsDirectory()).canonicalFilePath();
    if (folder.isEmpty()) return false;
    const QFileInfo file(path);
    // The file's own folder, with links resolved, must be the icon folder itself: a path that
    // climbs out with "..", a sibling folder whose name merely starts alike, a nested folder
    // and a link into another place all fail.
    const QString parent = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || QDir(parent).absolutePath() != QDir(folder).absolutePath()) return false;
    if (file.fileName().isEmpty() || file.fileName() == u"." || file.fileName() == u"..") return false;
    if (file.isSymLink()) {
        const QString target = QFileInfo(file.symLinkTarget()).absolutePath();
        if (QFileInfo(target).canonicalFilePath() != folder) return false;
    }
    return true;
}

void CustomIconManager::chooseIcon(std::function<void(std::optional<QString>)> completion) {
    platform::OpenPanelOptions options;
    options.allowedContentTypes = {QString(platform::kUTTypeImage), QString(platform::kUTTypeICNS),
                                   QString(platform::kUTTypePNG), QString(platform::kUTTypeJPEG),
                                   QString(platform::kUTTypeTIFF)};
    options.allowsMultipleSelection = false;
    options.canChooseDirectories = false;
    options.canChooseFiles = true;
    options.message = localized(QStringLiteral("Select an image to use as a custom icon. The image will be copied into "
                                               "the app's local storage."),
                                QStringLiteral("Custom icon picker message"));
    options.prompt = localized(QStringLiteral("Select"), QStringLiteral("Open panel select button"));
    platform::Platform::current().modalUI().beginOpenPanel(
        options, [completion = std::move(completion)](const platform::OpenPanelResult& result) {
            if (result.response != platform::kModalResponseOK || result.paths.isEmpty()) {
                completion(std::nullopt);
                return;
            }
            const QString chosen = result.paths.first();
            std::expected<QString, CustomIconError> imported = importIcon(chosen);
            if (imported) {
                completion(*imported);
            } else if (imported.error().kind == CustomIconError::Kind::notAnImage) {
                // A file that draws nothing is no icon; nothing is set.
                completion(std::nullopt);
            } else {
                // The icon then stays where the user keeps it, and is never deleted here.
                completion(chosen);
            }
        });
}

std::expected<QString, CustomIconError> CustomIconManager::importIcon(const QString& sourcePath) {
    platform::FileSystem& files = platform::Platform::current().fileSystem();
    const QString name = QFileInfo(sourcePath).fileName();
    const platform::Result<QByteArray> data = files.read(sourcePath, kMaxIconFileBytes);
    if (!data || !decodeImage(*data))
        return std::unexpected(CustomIconError{
            CustomIconError::Kind::notAnImage,
            localized(QStringLiteral("\u201C%1\u201D is not an image that can be used as an icon."),
                      QStringLiteral("Custom icon import error"))
                .arg(name)});
    const QString folder = customIconsDirectory();
    const QString destination = folder + u'/' + newIconFileName(QFileInfo(sourcePath).suffix());
    const platform::Result<void> made = files.createDirectory(folder);
    // The bytes just read, written whole under a temporary name and renamed: nothing can come to
    // name a file that a kill left half written.
    const platform::Result<void> stored = made ? files.writeAtomically(destination, *data) : made;
    if (!stored)
        return std::unexpected(CustomIconError{
            CustomIconError::Kind::cannotStore,
            localized(QStringLiteral("The icon could not be stored: %1"), QStringLiteral("Custom icon import error"))
                .arg(stored.error().text)});
    return destination;
}

std::optional<CustomIconManager::IconFileMetadata> CustomIconManager::fileMetadata(const QString& path) {
    const platform::Result<platform::FileAttributes> attributes = platform::Platform::current().fileSystem().attributes(path);
    if (!attributes) return std::nullopt;
    IconFileMetadata metadata;
    if (attributes->modified.isValid()) metadata.modificationDate = attributes->modified;
    if (attributes->size >= 0) metadata.fileSize = quint64(attributes->size);
    return metadata;
}

bool CustomIconManager::iconFileExists(const QString& path) { return fileMetadata(path).has_value(); }

QImage CustomIconManager::downsampledIfLarge(const QImage& image) {
    const int longest = std::max(image.width(), image.height());
    if (longest <= kMaxCachedPixels || image.width() <= 0 || image.height() <= 0) return image;
    const double aspect = double(image.width()) / image.height();
    const int width = aspect >= 1 ? kMaxCachedPixels : std::max(1, int(aspect * kMaxCachedPixels));
    const int height = aspect >= 1 ? std::max(1, int(kMaxCachedPixels / aspect)) : kMaxCachedPixels;
    QImage scaled(width, height, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, width, height), image);
    painter.end();
    return scaled;
}

std::optional<QImage> CustomIconManager::loadImage(const QString& path) {
    const std::optional<IconFileMetadata> metadata = fileMetadata(path);
    if (!metadata) {
        iconCache().with([&](IconCache& cache) {
            cache.remove(path);
            return 0;
        });
        return std::nullopt;
    }
    const std::optional<QImage> cached = iconCache().with([&](IconCache& cache) -> std::optional<QImage> {
        const auto it = cache.entries.find(path);
        if (it == cache.entries.end()) return std::nullopt;
        if (it->metadata == *metadata) {
            it->lastUse = ++cache.clock;
            return it->image;
        }
        cache.remove(path);
        return std::nullopt;
    });
    if (cached) return cached;
    const platform::Result<QByteArray> data = platform::Platform::current().fileSystem().read(path, kMaxIconFileBytes);
    std::optional<QImage> image = data ? decodeImage(*data) : std::nullopt;
    if (!image) {
        iconCache().with([&](IconCache& cache) {
            cache.remove(path);
            return 0;
        });
        return std::nullopt;
    }
    QImage drawn = downsampledIfLarge(*image);
    iconCache().with([&](IconCache& cache) {
        cache.insert(path, CachedIcon{drawn, *metadata, costOf(drawn), 0});
        return 0;
    });
    return drawn;
}

void CustomIconManager::deleteIcon(const QString& path) {
    resetScale(path);
    if (!isInsideCustomIconsDirectory(path)) return;
    iconCache().with([&](IconCache& cache) {
        cache.remove(path);
        return 0;
    });
    // A file that cannot be removed stays; the caller's change stands.
    (void)platform::Platform::current().fileSystem().remove(path);
}

void CustomIconManager::removeStaleIcons(const CustomIconReferences& references) {
    platform::FileSystem& files = platform::Platform::current().fileSystem();
    const QString folder = customIconsDirectory();
    const platform::Result<QStringList> names = files.list(folder);
    if (!names) return;
    for (const QString& name : *names) {
        const QString path = folder + u'/' + name;
        if (files.isDirectory(path).value_or(true)) continue;
        if (isInterruptedIconWrite(name))
            (void)files.remove(path);
        else if (isImportedIconName(name) && !references.contains(path))
            deleteIcon(path);
    }
}

void CustomIconManager::setScale(const QString& path, double scale) {
    setCustomIconScale(Defaults::standard(), path, scale);
}

void CustomIconManager::resetScale(const QString& path) { removeCustomIconScale(Defaults::standard(), path); }

std::optional<QString> CustomIconManager::customIconPath(const QString& bundleIdentifier,
                                                         const std::optional<QString>& explicitPath) {
    if (explicitPath) return explicitPath;
    const QHash<QString, QString> map = appIconPaths();
    if (const auto it = map.constFind(bundleIdentifier); it != map.constEnd()) return *it;
    return std::nullopt;
}

std::optional<QImage> CustomIconManager::imageForApp(const QString& bundleIdentifier,
                                                     const std::optional<QString>& explicitPath) {
    if (explicitPath)
        if (std::optional<QImage> image = loadImage(*explicitPath)) return image;
    const QHash<QString, QString> map = appIconPaths();
    if (const auto it = map.constFind(bundleIdentifier); it != map.constEnd()) return loadImage(*it);
    return std::nullopt;
}

QHash<QString, QString> CustomIconManager::appIconPaths() {
    return appIconPathMap().with([](const QHash<QString, QString>& map) { return map; });
}

bool CustomIconManager::syncAppIconPaths(const QList<DockProfile>& profiles) {
    QHash<QString, QString> rebuilt;
    for (const DockProfile& profile : profiles)
        for (const DockItem& item : profile.configuration.pinnedItems)
            if (const DockItem::App* app = item.as<DockItem::App>();
                app && !app->bundleIdentifier.isEmpty() && app->customIconPath && !rebuilt.contains(app->bundleIdentifier))
                rebuilt.insert(app->bundleIdentifier, *app->customIconPath);
    const QHash<QString, QString> current = appIconPaths();
    if (current == rebuilt) return false;
    const QList<QString> kept = rebuilt.values();
    iconCache().with([&](IconCache& cache) {
        for (const QString& path : current)
            if (!kept.contains(path)) cache.remove(path);
        return 0;
    });
    appIconPathMap().with([&](QHash<QString, QString>& map) {
        map = rebuilt;
        return 0;
    });
    return true;
}

}  // namespace varomint
