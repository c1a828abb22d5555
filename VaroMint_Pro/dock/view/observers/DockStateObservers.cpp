#include "VaroMint_Pro/dock/view/observers/DockStateObservers.h"

#include "Quellarix/Quellarix.h"
#include "Quellarix/facade/AppWindowState.h"

#include <algorithm>

namespace varomint {

// --- Tracked applications ---

TrackedAppsObserver::TrackedAppsObserver(quellarix::Quellarix& facade, platform::Queue& main,
                                         std::function<void()> onChanged, QObject* parent)
    : QObject(parent), facade_(facade), debounce_(main, std::move(onChanged)) {
    evaluate();
    connect(&facade_, &quellarix::Quellarix::trackedApplicationsChanged, this, &TrackedAppsObserver::evaluate);
    connect(&facade_, &quellarix::Quellarix::windowedApplicationPIDsChanged, this, &TrackedAppsObserver::evaluate);
    connect(&facade_, &quellarix::Quellarix::launchingApplicationsChanged, this, &TrackedAppsObserver::evaluate);
}

QList<const void*> TrackedAppsObserver::identities(const QList<platform::RunningApplicationRef>& apps) {
    QList<const void*> ids;
    ids.reserve(apps.size());
    for (const platform::RunningApplicationRef& app : apps) ids.append(app.get());
    return ids;
}

void TrackedAppsObserver::evaluate() {
    // Each value is compared on its own; any change postpones the one call.
    const bool tracked = tracked_.update(identities(facade_.trackedApplications()));
    const bool windowed = windowed_.update(facade_.windowedApplicationPIDs());
    const bool launching = launching_.update(identities(facade_.launchingApplications()));
    if (tracked || windowed || launching) debounce_.changed();
}

// --- Minimized windows of the system Dock ---

OrphanedWindowsObserver::OrphanedWindowsObserver(quellarix::Quellarix& facade, platform::Queue& main,
                                                 std::function<void()> onChanged, QObject* parent)
    : QObject(parent), facade_(facade), debounce_(main, std::move(onChanged)) {
    connect(&facade_, &quellarix::Quellarix::orphanedMinimizedWindowsChanged, this, &OrphanedWindowsObserver::evaluate);
}

void OrphanedWindowsObserver::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    windows_.reset();
    evaluate();
}

void OrphanedWindowsObserver::evaluate() {
    if (enabled_ && windows_.update(facade_.orphanedMinimizedWindows())) debounce_.changed();
}

// --- Handoff items ---

HandoffItemsObserver::HandoffItemsObserver(quellarix::Quellarix& facade, platform::Queue& main,
                                           std::function<void()> onChanged, QObject* parent)
    : QObject(parent), facade_(facade), debounce_(main, std::move(onChanged)) {
    connect(&facade_, &quellarix::Quellarix::handoffItemsChanged, this, &HandoffItemsObserver::evaluate);
}

void HandoffItemsObserver::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    ids_.reset();
    evaluate();
}

QStringList HandoffItemsObserver::ids(const QList<quellarix::DockHandoffItem>& items) {
    QStringList ids;
    for (const quellarix::DockHandoffItem& item : items) ids.append(item.id);
    return ids;
}

void HandoffItemsObserver::evaluate() {
    if (enabled_ && ids_.update(ids(facade_.handoffItems()))) debounce_.changed();
}

// --- Windows of applications shown window by window ---

UngroupedWindowsObserver::UngroupedWindowsObserver(quellarix::Quellarix& facade, platform::Queue& main,
                                                   std::function<void()> onChanged, QObject* parent)
    : QObject(parent), facade_(facade), debounce_(main, std::move(onChanged)) {
    connect(&facade_, &quellarix::Quellarix::trackedApplicationsChanged, this, [this] {
        followWindowStates();
        evaluate();
    });
}

void UngroupedWindowsObserver::setUngroupedWindowApps(const QSet<QString>& bundleIdentifiers) {
    if (bundleIdentifiers == bundleIdentifiers_) return;
    const bool wasWatching = !bundleIdentifiers_.isEmpty();
    bundleIdentifiers_ = bundleIdentifiers;
    // A first application starts watching from the current windows.
    if (!wasWatching) windows_.reset();
    followWindowStates();
    evaluate();
}

QList<QList<quint32>> UngroupedWindowsObserver::windowIdLists(const QList<platform::RunningApplicationRef>& tracked,
                                                               const QSet<QString>& bundleIdentifiers,
                                                               const WindowsOf& windowsOf) {
    QList<QList<quint32>> lists;
    for (const platform::RunningApplicationRef& app : tracked) {
        if (!app) continue;
        const std::optional<QString> bundle = app->bundleIdentifier();
        if (!bundle || !bundleIdentifiers.contains(*bundle)) continue;
        QList<quint32> ids;
        for (const quellarix::CapturedWindow& window : windowsOf(app)) ids.append(window.id);
        std::sort(ids.begin(), ids.end());
        lists.append(ids);
    }
    return lists;
}

void UngroupedWindowsObserver::followWindowStates() {
    for (const QMetaObject::Connection& connection : std::as_const(windowStateConnections_)) disconnect(connection);
    windowStateConnections_.clear();
    if (bundleIdentifiers_.isEmpty()) return;
    for (const platform::RunningApplicationRef& app : facade_.trackedApplications()) {
        if (!app || !bundleIdentifiers_.contains(app->bundleIdentifier().value_or(QString()))) continue;
        windowStateConnections_.append(connect(facade_.appWindowState(*app).get(),
                                               &quellarix::AppWindowState::windowVersionChanged, this,
                                               [this] { evaluate(); }));
    }
}

void UngroupedWindowsObserver::evaluate() {
    if (bundleIdentifiers_.isEmpty()) return;
    const auto windowsOf = [this](const platform::RunningApplicationRef& app) {
        return facade_.appWindowState(*app)->windows();
    };
    if (windows_.update(windowIdLists(facade_.trackedApplications(), bundleIdentifiers_, windowsOf))) debounce_.changed();
}

}  // namespace varomint
