#include "VaroMint_Pro/dockmodel/DockItemImage.h"

#include "Platform/core/Platform.h"
#include "Platform/files/FileSystem.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"


namespace varomint {

namespace {

constexpr QLatin1StringView kGlobeSymbol{"globe"};
// The image text that names the symbol an image shows.
constexpr QLatin1StringView kSymbolNameText{"varomint.symbol"};
constexpr QLatin1StringView kAppGroupSymbol{"square.grid.2x2"};

platform::Workspace& workspace() { return platform::Platform::current().workspace(); }

// Folder, file, link and group pictures are drawn at the common icon size.
QImage atIconSize(QImage image) {
    if (image.isNull() || (image.width() == DockItemImage::kIconSize && image.height() == DockItemImage::kIconSize))
        return image;
    return image.scaled(DockItemImage::kIconSize, DockItemImage::kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage appImage(const DockItem::App& app) {
    if (!app.bundleIdentifier.isEmpty())
        if (std::optional<QImage> custom = CustomIconManager::imageForApp(app.bundleIdentifier, std::nullopt)) return *custom;
    if (app.applicationPath &&
        AppRuntimeIdentity::bundleIdentifierMatches(QUrl::fromLocalFile(*app.applicationPath), app.bundleIdentifier))
        return workspace().iconForFile(*app.applicationPath);
    if (!app.bundleIdentifier.isEmpty())
        if (const std::optional<QUrl> url = AppRuntimeIdentity::applicationURL(app.bundleIdentifier, app.applicationPath))
            return workspace().iconForFile(url->toLocalFile());
    if (app.applicationPath && platform::Platform::current().fileSystem().exists(*app.applicationPath))
        return workspace().iconForFile(*app.applicationPath);
    return workspace().iconForContentType(QString(DockItemImage::kApplicationBundleType));
}

}  // namespace

std::optional<QImage> DockItemImage::symbol(const QString& name) {
    const platform::Symbols& symbols = platform::Platform::current().symbols();
    // The placeholder stands for unknown names in menus; here the caller's fallback does.
    if (!symbols.exists(name)) return std::nullopt;
    platform::SymbolConfiguration configuration;
    configuration.pointSize = kIconSize;
    QImage image = symbols.image(name, configuration);
    image.setText(QString(kSymbolNameText), name);
    return image;
}

QString DockItemImage::symbolNameOf(const QImage& image) { return image.text(QString(kSymbolNameText)); }

QImage DockItemImage::of(const DockItem& item) {
    if (const std::optional<QString> path = item.storedCustomIconPath())
        if (std::optional<QImage> custom = CustomIconManager::loadImage(*path)) return *custom;
    if (const DockItem::App* app = item.as<DockItem::App>()) return appImage(*app);
    if (const DockItem::Folder* folder = item.as<DockItem::Folder>()) {
        if (platform::Platform::current().fileSystem().exists(folder->path))
            return atIconSize(workspace().iconForFile(folder->path));
        return atIconSize(workspace().iconForContentType(QString(kFolderType)));
    }
    if (const DockItem::File* file = item.as<DockItem::File>()) return atIconSize(workspace().iconForFile(file->path));
    if (const DockItem::Url* url = item.as<DockItem::Url>()) {
        if (url->iconName)
            if (std::optional<QImage> image = symbol(*url->iconName)) return atIconSize(*image);
        if (std::optional<QImage> image = symbol(QString(kGlobeSymbol))) return atIconSize(*image);
        return atIconSize(workspace().iconForContentType(QString(kUrlType)));
    }
    if (item.is<DockItem::AppGroup>()) {
        if (std::optional<QImage> image = symbol(QString(kAppGroupSymbol))) return atIconSize(*image);
        return atIconSize(workspace().iconForContentType(QString(kApplicationBundleType)));
    }
    return QImage();
}

}  // namespace varomint
