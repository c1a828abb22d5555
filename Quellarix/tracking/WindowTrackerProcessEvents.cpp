#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"

#include <array>
#include <chrono>

namespace quellarix {

namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(300);
constexpr double kSpaceScanInterval = 120.0;
// Delays of the re-tracks of a launched application that showed no window yet.
constexpr std::array<platform::Duration, 2> kLaunchRetrackDelays{std::chrono::seconds(3), std::chrono::seconds(8)};

double uptimeSeconds(const platform::Clock& clock) {
    return std::chrono::duration<double>(clock.uptime()).count();
}

QString refreshKey(qint32 pid) { return QStringLiteral("refresh-%1").arg(pid); }

}  // namespace

void WindowTracker::handleProcessEvent(const ProcessEvent& event) {
    std::visit(
        [this](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, ProcessEvent::ApplicationLaunched>) {
                handleApplicationLaunched(payload.application);
            } else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationTerminated>) {
                handleApplicationTerminated(payload.pid);
            } else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationActivated>) {
                handleApplicationActivated(payload.application);
            } else if constexpr (std::is_same_v<T, ProcessEvent::SpaceChanged>) {
                const std::weak_ptr<WindowTracker> weak = weak_from_this();
                debounce(QStringLiteral("space-change"), kRefreshInterval,
                         [weak]() -> platform::Task<void> { return scanAfterSpaceChange(weak); });
            }
            // Will-launch and deactivation are not the tracker's business.
        },
        event.payload);
}

void WindowTracker::handleApplicationLaunched(const platform::RunningApplicationRef& app) {
    if (!app) return;
    if (processWatcher_->isFloatingAgent(*app)) {
        floatingAgents().watch(*app);
        return;
    }
    const qint32 pid = app->processIdentifier();
    repository_->ensureEntry(pid);
    if (bundleIsExcluded(*app)) {
        repository_->addExcludedPID(pid);
        Logger::debug(QStringLiteral("Excluded app launched, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        return;
    }
    attachWatcher(pid, QStringLiteral("applicationLaunched"));
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    debounce(refreshKey(pid), kRefreshInterval,
             [weak, app]() -> platform::Task<void> { return retrackLaunchedApplication(weak, app); });
}

void WindowTracker::handleApplicationTerminated(qint32 pid) {
    floatingAgents().unwatch(pid);
    repository_->removeExcludedPID(pid);
    {
        std::lock_guard lock(watchRetryMutex_);
        watchRetryAttempts_.remove(pid);
    }
    if (const auto manager = watcherManager()) manager->unwatch(pid);
    {
        std::lock_guard lock(destroyBurstMutex_);
        destroyBurstState_.remove(pid);
    }
    const std::vector<CapturedWindow> taken = repository_->windows(pid);
    repository_->removeApplication(pid);
    sendDisappeared(taken);
}

void WindowTracker::handleApplicationActivated(const platform::RunningApplicationRef& app) {
    if (!app) return;
    const qint32 pid = app->processIdentifier();
    repository_->ensureEntry(pid);
    if (repository_->isIgnoredOrExcluded(pid)) return;
    attachWatcher(pid, QStringLiteral("applicationActivated"));

    const double activatedAt = uptimeSeconds(platform_.clock());
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    debounce(QStringLiteral("activation-focus-%1").arg(pid), kRefreshInterval,
             [weak, app, activatedAt]() -> platform::Task<void> { return touchAfterActivation(weak, app, activatedAt); });
    debounce(refreshKey(pid), kRefreshInterval,
             [weak, app]() -> platform::Task<void> { return trackDroppingResult(weak, app); });
}

platform::Task<void> WindowTracker::touchAfterActivation(std::weak_ptr<WindowTracker> weak,
                                                         platform::RunningApplicationRef app, double activatedAt) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    double lastFocus = 0;
    {
        std::lock_guard lock(tracker->lastFocusMutex_);
        lastFocus = tracker->lastFocusNotification_.value(app->processIdentifier(), 0);
    }
    // A focus notification at or after the activation has already marked the window.
    if (activatedAt > lastFocus) tracker->touchFocusedWindow(app);
}

platform::Task<void> WindowTracker::trackDroppingResult(std::weak_ptr<WindowTracker> weak,
                                                        platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    auto windows = co_await tracker->trackApplication(app);
    (void)windows;
}

platform::Task<void> WindowTracker::retrackLaunchedApplication(std::weak_ptr<WindowTracker> weak,
                                                               platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const QList<CapturedWindow> windows = co_await tracker->trackApplication(app);
    if (windows.isEmpty()) tracker->scheduleLaunchRetrack(app, 0);
}

void WindowTracker::scheduleLaunchRetrack(const platform::RunningApplicationRef& app, int attempt) {
    if (attempt < 0 || attempt >= int(kLaunchRetrackDelays.size())) return;
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    axQueue_.postAfter(kLaunchRetrackDelays[attempt], [weak, app, attempt] {
        const auto tracker = weak.lock();
        if (!tracker || !tracker->isTracking() || app->isTerminated()) return;
        if (!tracker->repository_->windows(app->processIdentifier()).empty()) return;
        platform::spawn(tracker->globalQueue(), retrackAttempt(weak, app, attempt));
    });
}

platform::Task<void> WindowTracker::retrackAttempt(std::weak_ptr<WindowTracker> weak,
                                                   platform::RunningApplicationRef app, int attempt) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const QList<CapturedWindow> windows = co_await tracker->trackApplication(app);
    if (windows.isEmpty()) tracker->scheduleLaunchRetrack(app, attempt + 1);
}

std::optional<quint32> WindowTracker::focusedWindowID(const platform::RunningApplicationRef& app) const {
    const auto focused = focusedWindow(application(app->processIdentifier()));
    if (!focused || !*focused) return std::nullopt;
    const auto id = quellarix::windowID(**focused);
    if (id && *id) return **id;
    return std::nullopt;
}

void WindowTracker::touchFocusedWindow(const platform::RunningApplicationRef& app) {
    const qint32 pid = app->processIdentifier();
    const std::optional<quint32> windowID = focusedWindowID(app);
    if (!windowID) {
        Logger::debug(QStringLiteral("Activated app has no focused window to touch"),
                      QStringLiteral("pid=%1, name=%2").arg(pid).arg(app->localizedName().value_or(QStringLiteral("?"))));
        return;
    }
    emitWindowChanged(*windowID, pid);
}

platform::Task<void> WindowTracker::scanAfterSpaceChange(std::weak_ptr<WindowTracker> weak) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const double now = uptimeSeconds(tracker->platform_.clock());
    bool scanNow = false;
    bool scheduleTrailing = false;
    double delay = 0;
    {
        std::lock_guard lock(tracker->spaceScanMutex_);
        SpaceScanState& state = tracker->spaceScanState_;
        if (now - state.lastScan >= kSpaceScanInterval) {
            state.lastScan = now;
            scanNow = true;
        } else if (!state.trailingScheduled) {
            state.trailingScheduled = true;
            scheduleTrailing = true;
            delay = state.lastScan - now + kSpaceScanInterval;
        }
    }
    if (scanNow) {
        co_await tracker->performFullScan();
        co_return;
    }
    Logger::debug(QStringLiteral("Space-change scan rate-limited"),
                  QStringLiteral("trailing=%1").arg(scheduleTrailing ? QStringLiteral("true") : QStringLiteral("false")));
    if (!scheduleTrailing) co_return;
    const auto wait = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(std::max(delay, 1.0)));
    platform::spawn(tracker->globalQueue(), trailingSpaceScan(weak, wait));
}

platform::Task<void> WindowTracker::trailingSpaceScan(std::weak_ptr<WindowTracker> weak, platform::Duration delay) {
    auto slept = co_await platform::sleep(delay);
    (void)slept;  // an interrupted sleep goes on as if it had ended
    const auto tracker = weak.lock();
    if (!tracker || !tracker->isTracking()) co_return;
    {
        std::lock_guard lock(tracker->spaceScanMutex_);
        tracker->spaceScanState_.trailingScheduled = false;
        tracker->spaceScanState_.lastScan = uptimeSeconds(tracker->platform_.clock());
    }
    co_await tracker->performFullScan();
}

}  // namespace quellarix
