#include "Quellarix/tracking/DiscoveryPasses.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/discovery/WindowEnumerator.h"
#include "Quellarix/store/StackingInteractionTimes.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"
#include "Quellarix/tracking/FocusedWindowID.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"
#include "Quellarix/windowserver/CGWindowDescriptor.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

namespace quellarix {

DiscoveryPasses::DiscoveryPasses(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                                 WindowEventPublisher& publisher, ProcessWatcher& processWatcher,
                                 AccessibilityWatcherAttacher& watchers, platform::Queue& globalQueue)
    : tracker_(tracker), platform_(platform), repository_(repository), publisher_(publisher),
      processWatcher_(processWatcher), watchers_(watchers), globalQueue_(globalQueue) {}

platform::Task<void> DiscoveryPasses::trackDroppingResult(std::weak_ptr<WindowTracker> weak,
                                                          platform::RunningApplicationRef app) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    auto windows = co_await tracker->trackApplication(app);
    (void)windows;
}

platform::Task<QList<CapturedWindow>> DiscoveryPasses::trackApplication(platform::RunningApplicationRef app) {
    const qint32 pid = app->processIdentifier();
    if (repository_.ignoredPIDs().contains(pid)) co_return QList<CapturedWindow>{};
    if (repository_.excludedPIDs().contains(pid)) {
        repository_.ensureEntry(pid);
        co_return QList<CapturedWindow>{};
    }
    if (tracker_.isExcluded(*app)) {
        repository_.addExcludedPID(pid);
        repository_.ensureEntry(pid);
        Logger::debug(QStringLiteral("Excluded app resolved at track time, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        co_return QList<CapturedWindow>{};
    }

    const QString name = app->localizedName().value_or(QStringLiteral("Unknown"));
    const int policy = static_cast<int>(app->activationPolicy());
    if (app->activationPolicy() != platform::RunningApplication::ActivationPolicy::regular) {
        const std::vector<CapturedWindow> taken = repository_.windows(pid);
        if (!taken.empty()) {
            Logger::debug(
                QStringLiteral("App no longer .regular, purging"),
                QStringLiteral("pid=%1, name=%2, policy=%3").arg(QString::number(pid), name, QString::number(policy)));
            repository_.removeApplication(pid);
            publisher_.sendDisappeared(taken);
        }
        co_return QList<CapturedWindow>{};
    }

    repository_.ensureEntry(pid);
    watchers_.attach(pid, QStringLiteral("trackApplication"));

    platform::TaskHandle<QList<CapturedWindow>> task;
    quint64 serial = 0;
    {
        std::lock_guard lock(inFlightMutex_);
        if (const auto it = inFlightTracks_.find(pid); it != inFlightTracks_.end()) it->task.cancel();
        serial = ++nextTrackSerial_;
        task = platform::spawn(globalQueue_, runTrack(tracker_.weak_from_this(), this, app, name, policy));
        inFlightTracks_.insert(pid, InFlightTrack{serial, task});
    }
    QList<CapturedWindow> found = co_await task;
    {
        std::lock_guard lock(inFlightMutex_);
        if (const auto it = inFlightTracks_.find(pid); it != inFlightTracks_.end() && it->serial == serial)
            inFlightTracks_.erase(it);
    }
    co_return found;
}

platform::Task<QList<CapturedWindow>> DiscoveryPasses::runTrack(std::weak_ptr<WindowTracker> weak,
                                                                DiscoveryPasses* self,
                                                                platform::RunningApplicationRef app, QString name,
                                                                int policy) {
    const auto tracker = weak.lock();
    if (!tracker) co_return QList<CapturedWindow>{};
    const qint32 pid = app->processIdentifier();
    Logger::debug(
        QStringLiteral("Tracking application"),
        QStringLiteral("pid=%1, name=%2, policy=%3").arg(QString::number(pid), name, QString::number(policy)));

    const WindowDiscovery discovery = tracker->discovery();
    DiscoveredWindows result = co_await discovery.discoverWindows(app);
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled) co_return QList<CapturedWindow>{};

    const WindowSet discovered(result.windows.begin(), result.windows.end());
    self->publisher_.publishChangeReport(self->repository_.merge(pid, discovered));

    WindowRepository::IDSet before;
    for (const CapturedWindow& window : self->repository_.windows(pid)) before.insert(window.id);
    const WindowSet remaining = self->repository_.purgeInvalidWindows(
        pid, WindowRepository::IDSet(result.sckWindowIDs.begin(), result.sckWindowIDs.end()),
        [](const platform::AXElement& element) { return WindowEnumerator::isValidElement(element, false, false); });
    for (const quint32 id : before)
        if (!findWindow(remaining, id)) self->publisher_.send(WindowEvent::WindowDisappeared{id});

    Logger::info(QStringLiteral("Application tracked"),
                 QStringLiteral("pid=%1, name=%2, windows=%3")
                     .arg(QString::number(pid), name, QString::number(remaining.size())));
    co_return QList<CapturedWindow>(result.windows.begin(), result.windows.end());
}

platform::Task<void> DiscoveryPasses::performFullScan() {
    Logger::info(QStringLiteral("Performing full window scan"));
    const double start = platform_.clock().absoluteTime();
    const QList<platform::RunningApplicationRef> apps = processWatcher_.regularApplications();
    // Windows found now that were never seen used take their order from the window manager's
    // stacking, not from the order the scan reaches them.
    QList<quint32> stacking;
    for (const CGWindowDescriptor& d : allWindowDescriptors()) stacking.append(d.windowID);
    const platform::RunningApplicationRef front = processWatcher_.frontmostApplication();
    repository_.setFirstInteractionTimes(
        stackingInteractionTimes(stacking, front ? focusedWindowID(*front) : std::nullopt, platform_.clock().now()));
    WindowDiscovery discovery = tracker_.discovery();
    co_await discovery.prefetchSharedContent();
    for (const auto& app : apps) {
        auto windows = co_await trackApplication(app);
        (void)windows;
    }
    repository_.setFirstInteractionTimes({});
    const double elapsedMs = (platform_.clock().absoluteTime() - start) * 1000.0;
    Logger::info(QStringLiteral("Full scan complete"),
                 QStringLiteral("duration=%1ms, apps=%2").arg(QString::number(elapsedMs, 'f', 1)).arg(apps.size()));
    discovery.clearSharedContent();
}

}  // namespace quellarix
