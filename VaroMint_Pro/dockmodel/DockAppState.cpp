#include "VaroMint_Pro/dockmodel/DockAppState.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/ProcessWideCache.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/ui/DominantColors.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <chrono>

namespace varomint {

namespace {

struct TintKey {
    QString appKey;
    QString appearance;
    bool operator==(const TintKey&) const = default;
};

size_t qHash(const TintKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.appKey, key.appearance);
}

struct TintEntry {
    QList<QColor> colors;
    platform::Duration at{};
};

// Used on the main thread only, like the tiles built from it.
ProcessWideCache<QHash<TintKey, TintEntry>>& tintCache() {
    static ProcessWideCache<QHash<TintKey, TintEntry>> cache;
    return cache;
}

QString effectiveAppearance() {
    const bool dark = qApp && QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark ? QStringLiteral("NSAppearanceNameDarkAqua") : QStringLiteral("NSAppearanceNameAqua");
}

QString idFor(const QString& key, qint32 pid) { return key + u'_' + QString::number(pid); }
QString windowSuffix(quint32 windowID) { return QStringLiteral("_win") + QString::number(windowID); }

QString titleOr(const QString& title, const QString& fallback) {
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

}  // namespace

bool DockAppState::operator==(const DockAppState& other) const {
    const auto pinnedIcon = [](const DockAppState& s) {
        return s.pinnedItem ? s.pinnedItem->storedCustomIconPath() : std::nullopt;
    };
    return id == other.id && icon.cacheKey() == other.icon.cacheKey() &&
           bool(runningApp) == bool(other.runningApp) &&
           iconPresentation.customIconPath == other.iconPresentation.customIconPath &&
           iconPresentation.customIconScale == other.iconPresentation.customIconScale &&
           cardTintColors == other.cardTintColors && pinnedIcon(*this) == pinnedIcon(other) &&
           // A window tile's title is its name: a new title must redraw.
           name == other.name;
}

bool DockAppState::isSameValue(const DockAppState& other) const {
    return id == other.id && key == other.key && name == other.name && iconPresentation == other.iconPresentation &&
           icon.cacheKey() == other.icon.cacheKey() && cardTintColors == other.cardTintColors &&
           bundleIdentifier == other.bundleIdentifier && runningApp == other.runningApp && pid == other.pid &&
           pinnedItem == other.pinnedItem && windowID == other.windowID;
}

DockAppState DockAppState::fromRunningApp(const platform::RunningApplicationRef& app, const DockItemIconMetrics& metrics,
                                          bool wantsTint) {
    DockAppState state;
    const std::optional<DockItem> representation = AppRuntimeIdentity::representation(app);
    state.key = representation && representation->appKey() ? *representation->appKey() : AppRuntimeIdentity::appKey(app);
    state.id = idFor(state.key, app->processIdentifier());
    state.name = representation ? representation->displayName() : AppRuntimeIdentity::runningAppDisplayName(app);
    state.bundleIdentifier = app->bundleIdentifier().value_or(QString());
    state.iconPresentation = DockItemIconPresentation::forApp(app, representation, metrics);
    state.icon = state.iconPresentation.content.toImage();
    if (wantsTint) state.cardTintColors = computeCardTintColors(state.key, state.icon);
    state.runningApp = app;
    state.pid = app->processIdentifier();
    return state;
}

DockAppState DockAppState::fromRunningAppWindow(const platform::RunningApplicationRef& app, quint32 windowID,
                                                const QString& title, const DockItemIconMetrics& metrics, bool wantsTint) {
    DockAppState state = fromRunningApp(app, metrics, wantsTint);
    state.id += windowSuffix(windowID);
    state.name = titleOr(title, state.name);
    state.windowID = windowID;
    return state;
}

DockAppState DockAppState::fromPinnedItem(const DockItem& item, const platform::RunningApplicationRef& app,
                                          const DockItemIconMetrics& metrics, const QList<QColor>& tint) {
    DockAppState state;
    const DockItem::App* pinned = item.as<DockItem::App>();
    state.bundleIdentifier = pinned ? pinned->bundleIdentifier : QString();
    state.key = !state.bundleIdentifier.isEmpty() ? state.bundleIdentifier : pinned ? pinned->name : item.displayName();
    if (app) state.pid = app->processIdentifier();
    state.id = item.id();
    if (state.id.isEmpty() && app) state.id = idFor(state.key, app->processIdentifier());
    const QString itemName = AppRuntimeIdentity::sanitizedName(item.displayName());
    if (!app)
        state.name = itemName;
    else if (!pinned)
        state.name = AppRuntimeIdentity::runningAppDisplayName(app);
    else
        state.name = AppRuntimeIdentity::represents(*item.appKey(), pinned->applicationPath, app)
                         ? itemName
                         : AppRuntimeIdentity::runningAppDisplayName(app);
    state.iconPresentation = DockItemIconPresentation::forApp(app, item, metrics);
    state.icon = state.iconPresentation.content.toImage();
    state.cardTintColors = tint;
    state.runningApp = app;
    state.pinnedItem = item;
    return state;
}

DockAppState DockAppState::fromPinnedItemWindow(const DockItem& item, const platform::RunningApplicationRef& app,
                                                quint32 windowID, const QString& title,
                                                const DockItemIconMetrics& metrics, const QList<QColor>& tint) {
    DockAppState state = fromPinnedItem(item, app, metrics, tint);
    state.id += windowSuffix(windowID);
    state.name = titleOr(title, state.name);
    state.windowID = windowID;
    return state;
}

QList<QColor> DockAppState::computeCardTintColors(const QString& appKey, const QImage& icon) {
    const TintKey key{appKey, effectiveAppearance()};
    const platform::Duration now = platform::Platform::current().clock().uptime();
    const platform::Duration lifetime = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(kTintLifetimeSeconds));
    const std::optional<QList<QColor>> cached =
        tintCache().with([&](const QHash<TintKey, TintEntry>& entries) -> std::optional<QList<QColor>> {
            if (const auto it = entries.constFind(key); it != entries.constEnd() && now - it->at < lifetime)
                return it->colors;
            return std::nullopt;
        });
    if (cached) return *cached;
    const QList<QColor> colors = dominantColors(icon, 2);
    tintCache().with([&](QHash<TintKey, TintEntry>& entries) {
        // Only entries that can no longer be hit go.
        if (entries.size() > kTintCachePruneAbove)
            entries.removeIf([&](const auto& entry) {
                return entry.key().appearance != key.appearance || now - entry.value().at >= lifetime;
            });
        entries.insert(key, TintEntry{colors, now});
        return 0;
    });
    return colors;
}

qsizetype DockAppState::tintCacheSize() { return tintCache().with([](const auto& entries) { return entries.size(); }); }

void DockAppState::resetTintCache() { tintCache().clear(); }

bool DockAppState::isAccessibilityExcluded() const {
    if (!runningApp) return false;
    const QString identifier = !bundleIdentifier.isEmpty() ? bundleIdentifier : runningApp->bundleIdentifier().value_or(QString());
    if (identifier.isEmpty()) return false;
    return Defaults::standard().get(SettingsKeys::accessibilityExcludedApps()).contains(identifier);
}

void DockAppState::activateOrLaunch() const {
    if (!runningApp) {
        if (pinnedItem) pinnedItem->open();
        return;
    }
    if (isAccessibilityExcluded()) {
        runningApp->activate();
        return;
    }
    std::optional<QUrl> url = pinnedItem ? pinnedItem->resolvedURL() : std::nullopt;
    platform::Workspace& workspace = platform::Platform::current().workspace();
    if (!url && !bundleIdentifier.isEmpty()) url = workspace.urlForApplication(bundleIdentifier);
    if (url)
        workspace.openApplication(*url);
    else
        runningApp->activate();
}

}  // namespace varomint
