#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemImage.h"
#include "VaroMint_Pro/dockmodel/ProcessWideCache.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include <QHash>

#include <algorithm>

namespace varomint {

namespace {

constexpr QLatin1StringView kRunningAppsSymbol{"macwindow.on.rectangle"};
constexpr QLatin1StringView kHandoffSymbol{"rectangle.on.rectangle.angled"};
constexpr QLatin1StringView kGlobeSymbol{"globe"};

// Used on the main thread only; keyed by application key.
ProcessWideCache<QHash<QString, QImage>>& appIconCache() {
    static ProcessWideCache<QHash<QString, QImage>> cache;
    return cache;
}

QImage genericApplicationIcon() {
    return platform::Platform::current().workspace().iconForContentType(QString(DockItemImage::kApplicationBundleType));
}

DockItemIconPresentation withMetrics(DockItemIconPresentation presentation, const DockItemIconMetrics& metrics) {
    presentation.customIconInsetPadding = metrics.iconInsetPadding;
    presentation.customIconBaseSize = metrics.dockIconSize;
    return presentation;
}

DockItemIconPresentation customIcon(const QImage& image, const QString& path, const DockItemIconMetrics& metrics) {
    DockItemIconPresentation p;
    p.content = DockItemIconPresentation::Content::fromImage(image);
    p.customIconPath = path;
    p.customIconScale = DockItemIconMetrics::scaleOf(path, metrics.customIconScales);
    p.hasConfiguredCustomIcon = true;
    return withMetrics(p, metrics);
}

}  // namespace

QImage DockItemIconPresentation::Content::toImage() const {
    switch (kind) {
    case Kind::image: return image;
    case Kind::separator:
    case Kind::spacer: return QImage();
    case Kind::symbol: break;
    }
    QImage drawn = DockItemImage::symbol(symbolName).value_or(genericApplicationIcon());
    if (drawn.size() != QSize(DockItemImage::kIconSize, DockItemImage::kIconSize))
        drawn = drawn.scaled(DockItemImage::kIconSize, DockItemImage::kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return drawn;
}

std::optional<QString> DockItemIconPresentation::effectiveCustomIconPath(const DockItem& item) {
    if (std::optional<QString> own = item.storedCustomIconPath()) return own;
    if (const DockItem::App* app = item.as<DockItem::App>(); app && !app->bundleIdentifier.isEmpty())
        return CustomIconManager::customIconPath(app->bundleIdentifier, std::nullopt);
    return std::nullopt;
}

DockItemIconPresentation DockItemIconPresentation::forItem(const DockItem& item, const DockItemIconMetrics& metrics,
                                                           const PathOverride& override) {
    DockItemIconPresentation p;
    if (item.is<DockItem::RunningAppsAnchor>() || item.is<DockItem::HandoffAnchor>() || item.is<DockItem::Separator>() ||
        item.is<DockItem::Spacer>()) {
        p.content = item.is<DockItem::RunningAppsAnchor>() ? Content::symbol(QString(kRunningAppsSymbol))
                    : item.is<DockItem::HandoffAnchor>()   ? Content::symbol(QString(kHandoffSymbol))
                    : item.is<DockItem::Separator>()       ? Content{Content::Kind::separator}
                                                           : Content{Content::Kind::spacer};
        return withMetrics(p, metrics);
    }
    if (const std::optional<WidgetStackConfig> stack = item.widgetStackConfig()) {
        p.content = Content::symbol(stack->iconSymbol());
        return withMetrics(p, metrics);
    }
    const std::optional<QString> path = override ? *override : effectiveCustomIconPath(item);
    if (path)
        if (const std::optional<QImage> image = CustomIconManager::loadImage(*path)) return customIcon(*image, *path, metrics);
    if (const DockItem::Url* url = item.as<DockItem::Url>())
        p.content = Content::symbol(url->iconName.value_or(QString(kGlobeSymbol)));
    else
        p.content = Content::fromImage(DockItemImage::of(item));
    // A configured icon that failed to load still counts, so the settings can flag the file.
    p.hasConfiguredCustomIcon = path.has_value();
    return withMetrics(p, metrics);
}

DockItemIconPresentation DockItemIconPresentation::forApp(const platform::RunningApplicationRef& app,
                                                          const std::optional<DockItem>& item,
                                                          const DockItemIconMetrics& metrics) {
    const DockItem::App* pinned = item ? item->as<DockItem::App>() : nullptr;
    QString bundleIdentifier;
    if (pinned && !pinned->bundleIdentifier.isEmpty())
        bundleIdentifier = pinned->bundleIdentifier;
    else if (app)
        bundleIdentifier = app->bundleIdentifier().value_or(QString());
    const std::optional<QString> own = item ? item->storedCustomIconPath() : std::nullopt;
    const std::optional<QString> path =
        bundleIdentifier.isEmpty() ? own : CustomIconManager::customIconPath(bundleIdentifier, own);
    if (path)
        if (const std::optional<QImage> image = CustomIconManager::loadImage(*path)) return customIcon(*image, *path, metrics);

    std::optional<QString> key;
    if (pinned)
        key = item->appKey();
    else if (app)
        key = AppRuntimeIdentity::appKey(app);
    DockItemIconPresentation p;
    if (!key) {
        p.content = Content::fromImage(defaultIcon(nullptr, item));
        return withMetrics(p, metrics);
    }
    std::optional<QImage> icon = appIconCache().with([&](const QHash<QString, QImage>& icons) -> std::optional<QImage> {
        if (const auto it = icons.constFind(*key); it != icons.constEnd()) return *it;
        return std::nullopt;
    });
    if (!icon) {
        // Resolved outside the lock: the default icon may ask the identity caches.
        icon = defaultIcon(app, item);
        appIconCache().with([&](QHash<QString, QImage>& icons) {
            if (icons.size() >= kAppIconCacheLimit) icons.clear();
            icons.insert(*key, *icon);
            return 0;
        });
    }
    p.content = Content::fromImage(*icon);
    return withMetrics(p, metrics);
}

QImage DockItemIconPresentation::defaultIcon(const platform::RunningApplicationRef& app, const std::optional<DockItem>& item) {
    if (item && item->is<DockItem::App>() && app && AppRuntimeIdentity::representsIndirectly(item, app))
        return DockItemImage::of(*item);
    if (app) {
        const QImage icon = app->icon();
        if (!icon.isNull()) return icon;
    }
    if (!item) return genericApplicationIcon();
    return DockItemImage::of(*item);
}

void DockItemIconPresentation::resetAppIconCache() { appIconCache().clear(); }

}  // namespace varomint
