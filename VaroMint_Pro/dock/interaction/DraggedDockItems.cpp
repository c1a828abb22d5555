#include "VaroMint_Pro/dock/interaction/DraggedDockItems.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/LocalFileUrl.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace varomint {

namespace {

std::optional<DockItem> itemFor(const QString& path) {
    platform::Platform& platform = platform::Platform::current();
    const std::optional<bool> isDirectory = platform.fileSystem().isDirectory(path);
    if (!isDirectory) return std::nullopt;
    const QFileInfo info(path);
    const QUrl url = QUrl::fromLocalFile(path);
    const auto appNamed = [&](const QString& identifier) {
        return DockItem(DockItem::App{identifier, AppRuntimeIdentity::bundleDisplayName(url).value_or(info.completeBaseName()),
                                      std::nullopt, path});
    };
    if (*isDirectory && path.endsWith(QLatin1StringView(".app"))) {
        if (const std::optional<platform::Bundle> bundle = platform.bundles().bundleAt(path))
            if (const std::optional<QString> identifier = bundle->bundleIdentifier(); identifier && !identifier->isEmpty())
                return appNamed(*identifier);
    }
    // A desktop entry is known to the desktop by its file name.
    if (!*isDirectory && path.endsWith(QLatin1StringView(".desktop")) && !info.completeBaseName().isEmpty())
        return appNamed(info.completeBaseName());
    if (*isDirectory) return DockItem(DockItem::Folder{path, info.fileName(), std::nullopt});
    return DockItem(DockItem::File{path, info.fileName(), std::nullopt});
}

}  // namespace

std::optional<DockItem> DraggedDockItems::fromFileUrl(const QUrl& url) {
    const std::expected<QString, QString> path = platform::localFilePath(url);
    return path ? itemFor(QDir::cleanPath(*path)) : std::nullopt;
}

QList<DockItem> DraggedDockItems::fromUrls(const QList<QUrl>& urls) {
    QList<DockItem> items;
    for (const QUrl& url : urls)
        if (std::optional<DockItem> item = fromFileUrl(url)) items.push_back(std::move(*item));
    return items;
}

}  // namespace varomint
