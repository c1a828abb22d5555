#include "VaroMint_Pro/dockmodel/SystemDockPinnedItems.h"

#include "Platform/codec/Plist.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/LocalFileUrl.h"
#include "Platform/files/Locations.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DesktopDockLaunchers.h"

#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace varomint {

namespace {

constexpr QLatin1StringView kPreferenceFile{"/Library/Preferences/com.apple.dock.plist"};
// The Dock's file holds a few hundred tiles at most; anything far larger is not its file.
constexpr qint64 kPreferenceFileLimit = 16 * 1024 * 1024;
constexpr QLatin1StringView kFinderBundleIdentifier{"com.apple.finder"};
constexpr QLatin1StringView kFinderName{"Finder"};
constexpr int kIconSide = 128;
constexpr qint64 kFolderFileType = 2;

std::optional<QString> stringAt(const platform::Value& map, const QString& key) {
    const platform::Value v = map[key];
    if (!v.isString()) return std::nullopt;
    return v.toString();
}

// A file URL's path, or a plain path as it stands, without the slash a folder's ends in; none
// when it names no absolute local path (a relative path, a NUL).
std::optional<QString> pathOf(const QUrl& url) {
    std::expected<QString, QString> path =
        platform::localFilePath(url.scheme().isEmpty() ? QUrl::fromLocalFile(url.path()) : url);
    if (!path) return std::nullopt;
    if (path->size() > 1 && path->endsWith(u'/')) path->chop(1);
    return *path;
}

// "file-data"/"_CFURLString" of the tile data, when it forms a URL of an absolute local path.
std::optional<QUrl> fileURLOf(const platform::Value& tileData) {
    const platform::Value fileData = tileData[QStringLiteral("file-data")];
    if (!fileData.isMap()) return std::nullopt;
    const std::optional<QString> text = stringAt(fileData, QStringLiteral("_CFURLString"));
    if (!text) return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty() || !pathOf(url)) return std::nullopt;
    return url;
}

std::optional<QString> nonEmptyLabel(const platform::Value& tileData) {
    std::optional<QString> label = stringAt(tileData, QStringLiteral("file-label"));
    if (label && label->isEmpty()) return std::nullopt;
    return label;
}

QList<platform::Value> tilesAt(const std::optional<platform::ValueMap>& dictionary, const QString& key) {
    if (!dictionary) return {};
    const auto it = dictionary->constFind(key);
    if (it == dictionary->cend() || !it->isList()) return {};
    QList<platform::Value> tiles;
    for (const platform::Value& tile : it->list()) {
        if (!tile.isMap()) return {};  // not an array of dictionaries
        tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

SystemDockPinnedItems::SystemDockPinnedItems(platform::Platform& platform) : platform_(platform) {}

std::optional<platform::ValueMap> SystemDockPinnedItems::loadDockPreferenceFile() const {
    const QString path = platform_.locations().home() + kPreferenceFile;
    const platform::Result<QByteArray> data = platform_.fileSystem().read(path, kPreferenceFileLimit);
    if (!data) return std::nullopt;
    const platform::Result<platform::Value> parsed = platform::plist::parse(*data);
    if (!parsed || !parsed->isMap()) return std::nullopt;
    return parsed->map();
}

std::optional<AppProcess> SystemDockPinnedItems::appFromTile(const platform::Value& tile) const {
    const platform::Value tileData = tile[QStringLiteral("tile-data")];
    if (!tileData.isMap()) return std::nullopt;
    const std::optional<QString> bundleIdentifier = stringAt(tileData, QStringLiteral("bundle-identifier"));
    if (!bundleIdentifier) return std::nullopt;
    const std::optional<QUrl> url = fileURLOf(tileData);
    if (!url) return std::nullopt;

    QImage icon = platform_.workspace().iconForFile(pathOf(*url).value_or(QString()));
    if (!icon.isNull() && icon.size() != QSize(kIconSide, kIconSide))
        icon = icon.scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString name =
        nonEmptyLabel(tileData).value_or(AppRuntimeIdentity::bundleDisplayName(*url).value_or(QString()));
    return AppProcess{bundleIdentifier->isEmpty() ? name : *bundleIdentifier, nullptr, AppIcon{icon, *url},
                      *bundleIdentifier, name};
}

std::optional<DockItem> SystemDockPinnedItems::itemFromTile(const platform::Value& tile) {
    const platform::Value tileData = tile[QStringLiteral("tile-data")];
    if (!tileData.isMap()) return std::nullopt;
    const std::optional<QString> type = stringAt(tile, QStringLiteral("tile-type"));

    const platform::Value link = tileData[QStringLiteral("url")];
    if (type == QStringLiteral("url-tile") || link.isValid()) {
        if (!link.isMap()) return std::nullopt;
        const std::optional<QString> text = stringAt(link, QStringLiteral("_CFURLString"));
        if (!text) return std::nullopt;
        // An empty label is no name: the link text names the tile, as without a label.
        std::optional<QString> name = stringAt(tileData, QStringLiteral("label"));
        if (!name || name->isEmpty()) name = *text;
        DockItem item(DockItem::Url{*text, *name, std::nullopt, std::nullopt});
        if (!item.resolvedURL()) return std::nullopt;  // a link that opens nothing
        return item;
    }

    const std::optional<QUrl> url = fileURLOf(tileData);
    if (!url) return std::nullopt;
    const QString path = pathOf(*url).value_or(QString());
    const QString name = nonEmptyLabel(tileData).value_or(QFileInfo(path).fileName());
    const bool folder = type == QStringLiteral("directory-tile") ||
                        tileData[QStringLiteral("file-type")] == platform::Value(kFolderFileType);
    if (folder) return DockItem(DockItem::Folder{path, name, std::nullopt});
    return DockItem(DockItem::File{path, name, std::nullopt});
}

QList<AppProcess> SystemDockPinnedItems::readPersistentApps(const std::optional<platform::ValueMap>& dictionary) const {
    QList<AppProcess> apps;
    for (const platform::Value& tile : tilesAt(dictionary, QStringLiteral("persistent-apps")))
        if (std::optional<AppProcess> app = appFromTile(tile)) apps.push_back(std::move(*app));
    return apps;
}

QList<DockItem> SystemDockPinnedItems::readPersistentOthers(const std::optional<platform::ValueMap>& dictionary) const {
    QList<DockItem> items;
    for (const platform::Value& tile : tilesAt(dictionary, QStringLiteral("persistent-others")))
        if (std::optional<DockItem> item = itemFromTile(tile)) items.push_back(std::move(*item));
    return items;
}

QList<DockItem> SystemDockPinnedItems::readPinnedItems() const {
    const std::optional<platform::ValueMap> dictionary = loadDockPreferenceFile();
    QList<DockItem> items;
    if (const std::optional<QUrl> finder = platform_.workspace().urlForApplication(QString(kFinderBundleIdentifier))) {
        items.push_back(DockItem::App{QString(kFinderBundleIdentifier),
                                      AppRuntimeIdentity::bundleDisplayName(*finder).value_or(QString(kFinderName)),
                                      std::nullopt, pathOf(*finder).value_or(finder->path())});
    }
    for (const AppProcess& app : readPersistentApps(dictionary))
        items.push_back(DockItem::App{app.bundleIdentifier, app.name, std::nullopt, pathOf(app.icon.location).value_or(QString())});
    const QList<DockItem> others = readPersistentOthers(dictionary);
    if (!others.isEmpty()) {
        items.push_back(DockItem::Separator{QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()});
        items.append(others);
    }
    return items;
}

platform::Result<QList<DockItem>> SystemDockPinnedItems::importablePinnedItems() const {
    if (loadDockPreferenceFile()) return readPinnedItems();
    // A desktop without the Dock: the launchers of its own dock or panel.
    if (std::optional<DesktopDockLaunchers::Reading> desktop = DesktopDockLaunchers(platform_).read())
        return std::move(desktop->items);
    return std::unexpected(platform::Error{QString(platform::kCocoaErrorDomain), platform::kFileReadUnknown,
                                           QStringLiteral("No dock or panel with pinned launchers was found.")});
}

}  // namespace varomint
