#include "VaroMint_Pro/filetray/footer/FooterRunningAppsList.h"

#include "VaroMint_Pro/dockmodel/RunningAppSort.h"

namespace varomint {

QList<FooterRunningApp> FooterRunningAppsList::runningApps(
    const QList<platform::RunningApplicationRef>& tracked, const Filter& filter,
    const std::function<bool(const platform::RunningApplication&)>& hasWindows) {
    QList<FooterRunningApp> apps;
    for (const platform::RunningApplicationRef& app : sortRunningApps(tracked, filter.order)) {
        if (!app) continue;
        const std::optional<QString> bundleId = app->bundleIdentifier();
        if (!bundleId || bundleId->isEmpty() || filter.hiddenRunningApps.contains(*bundleId)) continue;
        if (!filter.showWindowlessRunningApps && !(hasWindows && hasWindows(*app))) continue;
        apps.append({DockAppState::fromRunningApp(app, filter.iconMetrics, filter.tintIconCards)});
    }
    return apps;
}

QList<FooterRunningApp> FooterRunningAppsList::visibleApps(const QList<FooterRunningApp>& apps,
                                                           bool hidePinnedAppsInOpenApps,
                                                           const DockConfiguration& dockConfig) {
    if (!hidePinnedAppsInOpenApps) return apps;
    const QSet<QString> pinned = DockConfiguration::allAppKeys(dockConfig.pinnedItems);
    if (pinned.isEmpty()) return apps;
    QList<FooterRunningApp> shown;
    for (const FooterRunningApp& app : apps)
        if (!pinned.contains(app.state.key)) shown.append(app);
    return shown;
}

double FooterRunningAppsList::leadingSlackFraction(FooterRunningAppsAlignment alignment) {
    switch (alignment) {
        case FooterRunningAppsAlignment::leading: return 0;
        case FooterRunningAppsAlignment::center: return 0.5;
        case FooterRunningAppsAlignment::trailing: return 1;
    }
    return 0;
}

}  // namespace varomint
