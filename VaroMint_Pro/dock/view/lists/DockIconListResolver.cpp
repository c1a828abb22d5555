#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"

#include "VaroMint_Pro/dock/groups/HandoffDeviceInfo.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/RunningAppSort.h"
#include "VaroMint_Pro/dock/view/lists/DockIconSources.h"

#include <algorithm>

namespace varomint {

namespace {

using App = DockIconSources::App;

QList<App> byProcessIdentifier(QList<App> apps) {
    std::stable_sort(apps.begin(), apps.end(), [](const App& a, const App& b) {
        return a->processIdentifier() < b->processIdentifier();
    });
    return apps;
}

QString windowTitle(const quellarix::CapturedWindow& window) { return window.title.value_or(QString()); }

}  // namespace

DockIconLists DockIconListResolver::resolve(const QList<DockItem>& pinnedItems, const DockIconResolutionInputs& inputs,
                                            bool enableHandoff) const {
    // Every list asks after the same processes, many times each.
    const AppRuntimeIdentity::ProcessPass pass;
    DockIconLists lists;
    lists.pinned = resolvePinnedIcons(pinnedItems, inputs);
    lists.running = resolveRunningAppStates(pinnedItems, inputs);
    lists.orphans = resolveOrphanWindows(inputs.showAppLessMinimizedWindows, inputs.surfaceAllMinimizedWindows,
                                         representedPIDs(lists.pinned, lists.running));
    lists.handoff = resolveHandoffActivity(enableHandoff);
    return lists;
}

QList<quellarix::CapturedWindow> DockIconListResolver::windowsInCreationOrder(const App& app) const {
    QList<quellarix::CapturedWindow> windows = sources_.windows(app);
    std::stable_sort(windows.begin(), windows.end(), [](const quellarix::CapturedWindow& a, const quellarix::CapturedWindow& b) {
        if (a.creationTime != b.creationTime) return a.creationTime < b.creationTime;
        return a.id < b.id;
    });
    return windows;
}

DockIconModel DockIconListResolver::resolveGroup(const DockItem& group, const QList<App>& settled,
                                                 const DockIconResolutionInputs& inputs) const {
    const QList<DockItem>& members = group.as<DockItem::AppGroup>()->items;
    const QHash<QString, App> matches = AppRuntimeIdentity::matchRunningApps(members, settled);
    AppGroupRuntime runtime;
    runtime.runningCount = int(matches.size());
    if (inputs.sortOpenAppGroupMembersFirst && !matches.isEmpty()) {
        QHash<qint32, QString> memberOf;
        QList<App> open;
        for (auto it = matches.cbegin(); it != matches.cend(); ++it) {
            memberOf.insert(it.value()->processIdentifier(), it.key());
            open.append(it.value());
        }
        for (const App& app : sortRunningApps(open, inputs.runningAppSortOrder))
            runtime.openMemberIDs.append(memberOf.value(app->processIdentifier()));
    }
    if (const QList<App> launching = sources_.launchingApplications(); !launching.isEmpty())
        runtime.isLaunching = !AppRuntimeIdentity::matchRunningApps(members, launching).isEmpty();
    for (const qint64 pid : AppRuntimeIdentity::representingProcessIdentifiers(members, settled))
        runtime.memberPIDs.insert(qint32(pid));
    return DockIconModel::forItem(group, inputs.iconMetrics, runtime);
}

QList<DockIconModel> DockIconListResolver::resolvePinnedIcons(const QList<DockItem>& pinnedItems,
                                                              const DockIconResolutionInputs& inputs) const {
    const QList<App> tracked = byProcessIdentifier(sources_.trackedApplications());
    const QHash<QString, App> matches = AppRuntimeIdentity::matchRunningApps(pinnedItems, tracked);
    QList<App> settled = tracked;
    if (const QList<App> launching = sources_.launchingApplications(); !launching.isEmpty())
        settled.removeIf([&launching](const App& app) { return launching.contains(app); });

    QList<DockIconModel> models;
    QSet<QString> seen;
    const auto add = [&](DockIconModel model) {
        const QString id = model.id();
        if (seen.contains(id)) return;
        seen.insert(id);
        models.append(std::move(model));
    };
    for (const DockItem& item : pinnedItems) {
        if (item.is<DockItem::AppGroup>()) {
            add(resolveGroup(item, settled, inputs));
            continue;
        }
        if (!item.is<DockItem::App>()) {
            add(DockIconModel::forItem(item, inputs.iconMetrics));
            continue;
        }
        const App running = matches.value(item.id());
        const QString appKey = item.appKey().value_or(QString());
        const QList<QColor> tints = inputs.cardTintEnabled && !appKey.isEmpty()
                                        ? sources_.appCardTintColors(appKey, inputs.profileId)
                                        : QList<QColor>{};
        if (running && inputs.ungroupedWindowApps.contains(running->bundleIdentifier().value_or(QString()))) {
            if (const QList<quellarix::CapturedWindow> windows = windowsInCreationOrder(running); !windows.isEmpty()) {
                for (const quellarix::CapturedWindow& window : windows)
                    add(DockIconModel(DockAppState::fromPinnedItemWindow(item, running, window.id, windowTitle(window),
                                                                         inputs.iconMetrics, tints)));
                continue;
            }
        }
        add(DockIconModel(DockAppState::fromPinnedItem(item, running, inputs.iconMetrics, tints)));
    }
    return models;
}

QList<DockAppState> DockIconListResolver::resolveRunningAppStates(const QList<DockItem>& pinnedItems,
                                                                  const DockIconResolutionInputs& inputs) const {
    const QList<App> tracked = sources_.trackedApplications();
    const QSet<qint64> pinnedPIDs = AppRuntimeIdentity::matchedProcessIdentifiers(
        pinnedItems, byProcessIdentifier(tracked), !inputs.showGroupedAppsWhenRunning);
    QList<DockAppState> states;
    const qint64 own = sources_.ownProcessIdentifier();
    for (const App& app : sortRunningApps(tracked, inputs.runningAppSortOrder)) {
        // The program never shows itself, whatever the window system reports of it.
        if (!app || app->processIdentifier() == own) continue;
        const std::optional<QString> bundle = app->bundleIdentifier();
        if (bundle && inputs.hiddenRunningApps.contains(*bundle)) continue;
        if (pinnedPIDs.contains(app->processIdentifier())) continue;
        if (app->isTerminated()) continue;
        if (!inputs.showWindowlessRunningApps && !sources_.hasWindows(app) && !sources_.isLaunching(app)) continue;
        if (bundle && inputs.ungroupedWindowApps.contains(*bundle)) {
            if (const QList<quellarix::CapturedWindow> windows = windowsInCreationOrder(app); !windows.isEmpty()) {
                for (const quellarix::CapturedWindow& window : windows)
                    states.append(DockAppState::fromRunningAppWindow(app, window.id, windowTitle(window),
                                                                     inputs.iconMetrics, inputs.cardTintEnabled));
                continue;
            }
        }
        states.append(DockAppState::fromRunningApp(app, inputs.iconMetrics, inputs.cardTintEnabled));
    }
    return states;
}

QSet<qint32> DockIconListResolver::representedPIDs(const QList<DockIconModel>& pinned, const QList<DockAppState>& running) {
    QSet<qint32> pids;
    for (const DockAppState& state : running)
        if (state.pid) pids.insert(*state.pid);
    for (const DockIconModel& model : pinned) {
        if (const auto* app = std::get_if<DockAppState>(&model.value()); app && app->pid) pids.insert(*app->pid);
        if (const auto* group = std::get_if<DockIconModel::AppGroupTile>(&model.value())) pids.unite(group->runtime.memberPIDs);
    }
    return pids;
}

QList<OrphanedWindowState> DockIconListResolver::resolveOrphanWindows(bool showAppLessMinimizedWindows,
                                                                      bool surfaceAllMinimizedWindows,
                                                                      const QSet<qint32>& representedPIDs) const {
    if (!showAppLessMinimizedWindows) return {};
    const qint64 own = sources_.ownProcessIdentifier();
    QList<OrphanedWindowState> orphans;
    for (const quellarix::DockMinimizedWindow& window : sources_.orphanedMinimizedWindows()) {
        if (window.ownerPID == own) continue;
        if (!surfaceAllMinimizedWindows && representedPIDs.contains(window.ownerPID)) continue;
        OrphanedWindowState state{.id = window.id, .title = window.title, .windowID = window.windowID};
        if (window.preview) {
            // One point per pixel.
            QImage image = *window.preview;
            image.setDevicePixelRatio(1);
            state.previewImage = std::move(image);
        }
        state.ownerApplication = sources_.runningApplication(window.ownerPID);
        orphans.append(std::move(state));
    }
    return orphans;
}

std::pair<std::optional<QString>, QString> DockIconListResolver::handoffDevice(const std::optional<QString>& label) {
    HandoffDeviceInfo device = HandoffDeviceInfo::fromStatusLabel(label);
    return {std::move(device.name), std::move(device.symbol)};
}

std::optional<HandoffActivity> DockIconListResolver::resolveHandoffActivity(bool enableHandoff) const {
    if (!enableHandoff) return std::nullopt;
    const QList<quellarix::DockHandoffItem> items = sources_.handoffItems();
    if (items.isEmpty()) return std::nullopt;
    const quellarix::DockHandoffItem& item = items.first();
    auto [device, symbol] = handoffDevice(item.deviceStatusLabel);
    return HandoffActivity{.id = item.id, .appName = item.appName, .sourceDeviceName = std::move(device),
                           .deviceSymbol = std::move(symbol), .icon = sources_.handoffAppIcon(item.appName)};
}

}  // namespace varomint
