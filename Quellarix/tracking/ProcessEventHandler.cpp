#include "Quellarix/tracking/ProcessEventHandler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/AccessibilityEventHandler.h"
#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"
#include "Quellarix/tracking/FocusedWindowID.h"
#include "Quellarix/tracking/DiscoveryPasses.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <array>
#include <chrono>

namespace quellarix {

namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(300);
constexpr double kSpaceScanInterval = 120.0;
// Delays of the re-tracks of a launched application that showed no window yet.
constexpr std::array<platform::Duration, 2> kLaunchRetrackDelays{std::chrono::seconds(3), std::chrono::seconds(8)};

double uptimeSeconds(const platform::Clock& clock) { return std::chrono::duration<double>(clock.uptime()).count(); }

QString refreshKey(qint32 pid) { return QStringLiteral("refresh-%1").arg(pid); }

}  // namespace

ProcessEventHandler::ProcessEventHandler(WindowTracker& tracker, platform::Platform& platform,
                                         WindowRepository& repository, WindowEventPublisher& publisher,
                                         KeyedTaskScheduler& scheduler, platform::Queue& axQueue,
                                         platform::Queue& globalQueue, AccessibilityWatcherAttacher& watchers,
                                         AccessibilityEventHandler& windowEvents)
    : tracker_(tracker), platform_(platform), repository_(repository), publisher_(publisher), scheduler_(scheduler),
      axQueue_(axQueue), globalQueue_(globalQueue), watchers_(watchers), windowEvents_(windowEvents) {}

void ProcessEventHandler::handle(const ProcessEvent& event) {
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
                const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
                scheduler_.debounce(
                    QStringLiteral("space-change"), kRefreshInterval,
                    [weak, this]() -> platform::Task<void> { return scanAfterSpaceChange(weak, this); });
            }
            // Will-launch and deactivation are not the tracker's business.
        },
        event.payload);
}

void ProcessEventHandler::handleApplicationLaunched(const platform::RunningApplicationRef& app) {
    if (!app) return;
    if (tracker_.isFloatingAgent(*app)) {
        tracker_.floatingAgents().watch(*app);
        return;
    }
    const qint32 pid = app->processIdentifier();
    repository_.ensureEntry(pid);
    if (tracker_.isExcluded(*app)) {
        repository_.addExcludedPID(pid);
        Logger::debug(QStringLiteral("Excluded app launched, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        return;
    }
    watchers_.attach(pid, QStringLiteral("applicationLaunched"));
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    scheduler_.debounce(refreshKey(pid), kRefreshInterval, [weak, this, app]() -> platform::Task<void> {
        return retrackLaunchedApplication(weak, this, app);
    });
}

void ProcessEventHandler::handleApplicationTerminated(qint32 pid) {
    tracker_.floatingAgents().unwatch(pid);
    repository_.removeExcludedPID(pid);
    watchers_.detach(pid);
    windowEvents_.forgetDestroyBurst(pid);
    const std::vector<CapturedWindow> taken = repository_.windows(pid);
    repository_.removeApplication(pid);
    publisher_.sendDisappeared(taken);
}

void ProcessEventHandler::handleApplicationActivated(const platform::RunningApplicationRef& app) {
    if (!app) return;
    const qint32 pid = app->processIdentifier();
    repository_.ensureEntry(pid);
    if (repository_.isIgnoredOrExcluded(pid)) return;
    watchers_.attach(pid, QStringLiteral("applicationActivated"));

    const double activatedAt = uptimeSeconds(platform_.clock());
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    scheduler_.debounce(QStringLiteral("activation-focus-%1").arg(pid), kRefreshInterval,
                        [weak, this, app, activatedAt]() -> platform::Task<void> {
                            return touchAfterActivation(weak, this, app, activatedAt);
                        });
    scheduler_.debounce(refreshKey(pid), kRefreshInterval, [weak, app]() -> platform::Task<void> {
        return DiscoveryPasses::trackDroppingResult(weak, app);
    });
}

platform::Task<void> ProcessEventHandler::touchAfterActivation(std::weak_ptr<WindowTracker> weak,
                                                               ProcessEventHandler* self,
                                                               platform::RunningApplicationRef app,
                                                               double activatedAt) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const double lastFocus = self->windowEvents_.lastFocusNotification(app->processIdentifier());
    // A focus notification at or after the activation has already marked the window.
    if (activatedAt > lastFocus) self->touchFocusedWindow(app);
}

platform::Task<void> ProcessEventHandler::retrackLaunchedApplication(std::weak_ptr<WindowTracker> weak,
                                                                     ProcessEventHandler* self,
                                                                     platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const QList<CapturedWindow> windows = co_await tracker->trackApplication(app);
    if (windows.isEmpty()) self->scheduleLaunchRetrack(app, 0);
}

void ProcessEventHandler::scheduleLaunchRetrack(const platform::RunningApplicationRef& app, int attempt) {
    if (attempt < 0 || attempt >= int(kLaunchRetrackDelays.size())) return;
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    axQueue_.postAfter(kLaunchRetrackDelays[attempt], [weak, this, app, attempt] {
        const auto tracker = weak.lock();
        if (!tracker || !tracker->isTracking() || app->isTerminated()) return;
        if (!repository_.windows(app->processIdentifier()).empty()) return;
        platform::spawn(globalQueue_, retrackAttempt(weak, this, app, attempt));
    });
}

platform::Task<void> ProcessEventHandler::retrackAttempt(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self,
                                                         platform::RunningApplicationRef app, int attempt) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const QList<CapturedWindow> windows = co_await tracker->trackApplication(app);
    if (windows.isEmpty()) self->scheduleLaunchRetrack(app, attempt + 1);
}

void ProcessEventHandler::touchFocusedWindow(const platform::RunningApplicationRef& app) {
    const qint32 pid = app->processIdentifier();
    const std::optional<quint32> windowID = focusedWindowID(*app);
    if (!windowID) {
        Logger::debug(
            QStringLiteral("Activated app has no focused window to touch"),
            QStringLiteral("pid=%1, name=%2").arg(pid).arg(app->localizedName().value_or(QStringLiteral("?"))));
        return;
    }
    publisher_.emitWindowChanged(*windowID, pid);
}

platform::Task<void> ProcessEventHandler::scanAfterSpaceChange(std::weak_ptr<WindowTracker> weak,
                                                               ProcessEventHandler* self) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    const double now = uptimeSeconds(self->platform_.clock());
    bool scanNow = false;
    bool scheduleTrailing = false;
    double delay = 0;
    {
        std::lock_guard lock(self->spaceScanMutex_);
        SpaceScanState& state = self->spaceScanState_;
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
    Logger::debug(
        QStringLiteral("Space-change scan rate-limited"),
        QStringLiteral("trailing=%1").arg(scheduleTrailing ? QStringLiteral("true") : QStringLiteral("false")));
    if (!scheduleTrailing) co_return;
    const auto wait =
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(std::max(delay, 1.0)));
    platform::spawn(self->globalQueue_, trailingSpaceScan(weak, self, wait));
}

platform::Task<void> ProcessEventHandler::trailingSpaceScan(std::weak_ptr<WindowTracker> weak,
                                                            ProcessEventHandler* self, platform::Duration delay) {
    auto slept = co_await platform::sleep(delay);
    (void)slept;  // an interrupted sleep goes on as if it had ended
    const auto tracker = weak.lock();
    if (!tracker || !tracker->isTracking()) co_return;
    {
        std::lock_guard lock(self->spaceScanMutex_);
        self->spaceScanState_.trailingScheduled = false;
        self->spaceScanState_.lastScan = uptimeSeconds(self->platform_.clock());
    }
    co_await tracker->performFullScan();
}

}  // namespace quellarix
