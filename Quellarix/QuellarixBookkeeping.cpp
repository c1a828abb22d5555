#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"

#include <algorithm>

namespace quellarix {

namespace {

std::vector<qint32> pidsOf(const QList<platform::RunningApplicationRef>& applications) {
    std::vector<qint32> pids;
    pids.reserve(applications.size());
    for (const auto& app : applications) pids.push_back(app->processIdentifier());
    return pids;
}

}  // namespace

// --- Tracked and windowed applications ---

void Quellarix::refreshTrackedApplications() {
    const std::vector<qint32> entryPIDs = repository_->entryPIDs();  // ascending
    if (entryPIDs == lastTrackedRepositoryPIDs_) return;

    QHash<qint32, platform::RunningApplicationRef> known;
    for (const auto& app : std::as_const(trackedApplications_)) known.insert(app->processIdentifier(), app);
    for (const auto& app : std::as_const(launchingApplications_))
        if (!known.contains(app->processIdentifier())) known.insert(app->processIdentifier(), app);

    QList<platform::RunningApplicationRef> result;
    bool needsRetry = false;
    for (const qint32 pid : entryPIDs) {
        platform::RunningApplicationRef app = known.value(pid);
        const bool wasKnown = bool(app);
        if (!app) app = platform_.workspace().runningApplication(pid);
        if (!app) {
            // Alive but not yet listed: recompute next time instead of trusting the cache.
            if (platform_.processInfo().exists(pid)) needsRetry = true;
            continue;
        }
        if (app->activationPolicy() == platform::RunningApplication::ActivationPolicy::regular) {
            result.append(app);
        } else if (!app->isTerminated() && !wasKnown) {
            needsRetry = true;  // its policy may still turn regular
        }
    }
    lastTrackedRepositoryPIDs_ = needsRetry ? std::vector<qint32>{} : entryPIDs;
    if (pidsOf(result) != pidsOf(trackedApplications_)) setTrackedApplications(std::move(result));
}

void Quellarix::refreshWindowedApplicationPIDs() {
    const WindowRepository::PIDSet tracked = repository_->trackedPIDs();
    QSet<qint32> pids(tracked.begin(), tracked.end());
    if (pids == windowedApplicationPIDs_) return;
    windowedApplicationPIDs_ = std::move(pids);
    emit windowedApplicationPIDsChanged();
}

// --- Window events and the bookkeeping flush ---

void Quellarix::handleWindowEvent(const WindowEvent& event) {
    std::visit(
        [this](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, WindowEvent::WindowAppeared>) {
                const qint32 pid = payload.window.ownerPID;
                cancelLaunchTimeout(pid);
                removeLaunching(pid);
                pendingTrackedRefresh_ = true;
                pendingPIDInvalidations_.insert(pid);
                scheduleBookkeepingFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::WindowChanged>) {
                pendingTrackedRefresh_ = true;
                pendingPIDInvalidations_.insert(payload.window.ownerPID);
                scheduleBookkeepingFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::WindowDisappeared>) {
                pendingTrackedRefresh_ = true;
                pendingWindowInvalidations_.insert(payload.windowID);
                scheduleBookkeepingFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::PreviewCaptured>) {
                pendingWindowInvalidations_.insert(payload.windowID);
                scheduleBookkeepingFlush();
            } else if constexpr (std::is_same_v<T, WindowEvent::NotificationBannerChanged>) {
                pollBadges();
            } else if constexpr (std::is_same_v<T, WindowEvent::SystemWoke>) {
                handleSystemWoke();
            } else if constexpr (std::is_same_v<T, WindowEvent::WakeRecoveryCompleted>) {
                handleWakeRecoveryCompleted();
            }
            // Window activity changes nothing here.
        },
        event.payload);
}

void Quellarix::scheduleBookkeepingFlush() {
    if (bookkeepingFlushScheduled_) return;
    bookkeepingFlushScheduled_ = true;
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    mainQueue().post([weak] {
        if (const auto self = weak.lock()) self->flushBookkeeping();
    });
}

void Quellarix::flushBookkeeping() {
    bookkeepingFlushScheduled_ = false;
    if (pendingTrackedRefresh_) {
        pendingTrackedRefresh_ = false;
        refreshTrackedApplications();
        refreshWindowedApplicationPIDs();
    }
    QSet<qint32> pids = std::exchange(pendingPIDInvalidations_, {});
    const QSet<quint32> windowIDs = std::exchange(pendingWindowInvalidations_, {});
    for (const quint32 windowID : windowIDs) {
        if (const auto window = repository_->window(windowID))
            pids.insert(window->ownerPID);
        else
            bumpAllWindowVersions();  // its owner can no longer be found
    }
    for (const qint32 pid : std::as_const(pids)) {
        refreshAppBadge(pid);
        if (const auto state = appStates_.value(pid)) state->bumpWindowVersion();
    }
}

void Quellarix::bumpAllWindowVersions() {
    // A copy: a bump's observer may ask for another pid's state.
    const auto states = appStates_.values();
    for (const auto& state : states) state->bumpWindowVersion();
}

void Quellarix::retireAppWindowState(qint32 pid) {
    const std::shared_ptr<AppWindowState> state = appStates_.take(pid);
    if (!state) return;
    // Views still holding it re-read once and find nothing.
    state->bumpBadgeVersion();
    state->bumpWindowVersion();
}

// --- Per-application state ---

std::shared_ptr<AppWindowState> Quellarix::appWindowStateForPID(qint32 pid) {
    if (const auto existing = appStates_.value(pid)) return existing;
    auto state = std::make_shared<AppWindowState>(pid, repository_, badgeStore_);
    appStates_.insert(pid, state);
    return state;
}

std::shared_ptr<AppWindowState> Quellarix::appWindowState(const platform::RunningApplication& application) {
    return appWindowStateForPID(application.processIdentifier());
}

void Quellarix::invalidateWindows(qint32 pid) {
    refreshAppBadge(pid);
    if (const auto state = appStates_.value(pid)) state->bumpWindowVersion();
}

void Quellarix::invalidateWindow(quint32 windowID) {
    if (const auto window = repository_->window(windowID))
        invalidateWindows(window->ownerPID);
    else
        bumpAllWindowVersions();
}

}  // namespace quellarix
