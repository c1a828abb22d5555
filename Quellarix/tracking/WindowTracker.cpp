#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/discovery/WindowEnumerator.h"
#include "Quellarix/store/StackingInteractionTimes.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WakeRecovery.h"
#include "Quellarix/windowserver/CGWindowDescriptor.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <algorithm>
#include <chrono>

namespace quellarix {

namespace {

constexpr QLatin1StringView kAXQueueLabel{"com.quellarix.ax"};
constexpr QLatin1StringView kNotificationCenterQueueLabel{"com.quellarix.notificationcenter-watcher"};
constexpr double kSpaceScanInterval = 120.0;
constexpr auto kPreviewPurgeFloor = std::chrono::seconds(30);

// A spawned member coroutine holds only `this`; the frame's copy keeps the tracker alive until
// the scan ends, however long shareable content keeps it suspended.
platform::Task<void> fullScanHoldingTracker(std::shared_ptr<WindowTracker> tracker) {
    co_await tracker->performFullScan();
}

}  // namespace

std::shared_ptr<WindowTracker> WindowTracker::create() { return create(platform::Platform::current()); }

std::shared_ptr<WindowTracker> WindowTracker::create(platform::Platform& platform) {
    return std::shared_ptr<WindowTracker>(new WindowTracker(platform));
}

WindowTracker::WindowTracker(platform::Platform& platform)
    : platform_(platform),
      repository_(std::make_shared<WindowRepository>(platform)),
      discovery_(std::make_unique<WindowDiscovery>(repository_, platform)),
      processWatcher_(std::make_unique<ProcessWatcher>(platform)),
      scheduler_(std::make_unique<KeyedTaskScheduler>(
          platform.executor().serial(kAXQueueLabel, platform::QoS::userInitiated), platform)),
      axQueue_(platform.executor().serial(kAXQueueLabel, platform::QoS::userInitiated)),
      notificationCenterWatcherQueue_(platform.executor().serial(kNotificationCenterQueueLabel, platform::QoS::utility)),
      wake_(std::make_unique<WakeRecovery>(platform.clock())) {
    previewCaptureQuality_ = WindowCaptureQuality::nominal;
}

WindowTracker::~WindowTracker() {
    QObject::disconnect(processEventsConnection_);
    scheduler_->reset();
    wake_->cancelTask();
    previewPurgeTask_.cancel();
}

// --- Streams and collaborators ---

platform::Subscription WindowTracker::events(EventReceiver receiver) { return eventSubject_.add(std::move(receiver)); }

WindowRepository& WindowTracker::repository() const { return *repository_; }

ProcessWatcher& WindowTracker::processWatcher() const { return *processWatcher_; }

FloatingAgentWatcher& WindowTracker::floatingAgents() {
    std::lock_guard lock(floatingAgentsMutex_);
    if (!floatingAgents_) floatingAgents_ = FloatingAgentWatcher::create(axQueue_, platform_);
    return *floatingAgents_;
}

WindowDiscovery WindowTracker::discovery() const {
    std::lock_guard lock(discoveryMutex_);
    return *discovery_;
}

platform::RunningApplicationRef WindowTracker::frontmostApplication() const {
    return processWatcher_->frontmostApplication();
}

bool WindowTracker::isFloatingAgent(const platform::RunningApplication& application) const {
    return processWatcher_->isFloatingAgent(application);
}

bool WindowTracker::isExcluded(const platform::RunningApplication& application) const {
    return bundleIsExcluded(application);
}

// --- Configuration ---

bool WindowTracker::headless() const {
    std::lock_guard lock(discoveryMutex_);
    return headless_;
}

void WindowTracker::setHeadless(bool headless) {
    std::lock_guard lock(discoveryMutex_);
    headless_ = headless;
    discovery_->screenshotService.headless = headless;
}

WindowCaptureQuality WindowTracker::previewCaptureQuality() const {
    std::lock_guard lock(discoveryMutex_);
    return previewCaptureQuality_;
}

void WindowTracker::setPreviewCaptureQuality(WindowCaptureQuality quality) {
    std::lock_guard lock(discoveryMutex_);
    previewCaptureQuality_ = quality;
    discovery_->screenshotService.captureQuality = quality;
}

int WindowTracker::previewResolutionScale() const {
    std::lock_guard lock(discoveryMutex_);
    return previewResolutionScale_;
}

void WindowTracker::setPreviewResolutionScale(int scale) {
    std::lock_guard lock(discoveryMutex_);
    previewResolutionScale_ = scale;
    discovery_->screenshotService.downsampleFactor = scale;
}

// --- Helpers ---

void WindowTracker::send(WindowEvent::Payload payload) { eventSubject_.notify(WindowEvent{std::move(payload)}); }

void WindowTracker::sendDisappeared(const std::vector<CapturedWindow>& windows) {
    for (const CapturedWindow& window : windows) send(WindowEvent::WindowDisappeared{window.id});
}

std::shared_ptr<AccessibilityWatcherManager> WindowTracker::watcherManager() const {
    std::lock_guard lock(stateMutex_);
    return watcherManager_;
}

std::shared_ptr<AccessibilityWatcher> WindowTracker::notificationCenterWatcher() const {
    std::lock_guard lock(stateMutex_);
    return notificationCenterWatcher_;
}

bool WindowTracker::bundleIsExcluded(const platform::RunningApplication& app) const {
    const std::optional<QString> bundleID = app.bundleIdentifier();
    std::lock_guard lock(stateMutex_);
    return !excludedBundleIDs_.isEmpty() && bundleID && excludedBundleIDs_.contains(*bundleID);
}

QSet<qint32> WindowTracker::computeExcludedPIDs(const QList<platform::RunningApplicationRef>& apps) const {
    const QSet<QString> excluded = excludedBundleIDs();
    QSet<qint32> pids;
    if (excluded.isEmpty()) return pids;
    for (const auto& app : apps) {
        const std::optional<QString> bundleID = app->bundleIdentifier();
        if (bundleID && excluded.contains(*bundleID)) pids.insert(app->processIdentifier());
    }
    return pids;
}

void WindowTracker::keepSubscription(platform::Subscription subscription) {
    std::lock_guard lock(stateMutex_);
    subscriptions_.push_back(std::move(subscription));
}

void WindowTracker::debounce(const QString& key, platform::Duration interval, Operation operation) {
    scheduler_->debounce(key, interval, std::move(operation));
}

void WindowTracker::coalesce(const QString& key, platform::Duration interval, Operation operation) {
    scheduler_->coalesce(key, interval, std::move(operation));
}

void WindowTracker::resetKeyedWork() {
    scheduler_->reset();
    std::lock_guard lock(destroyBurstMutex_);
    destroyBurstState_.clear();
}

platform::Queue& WindowTracker::globalQueue() const { return platform_.executor().global(); }

// --- Start and stop ---

void WindowTracker::startTracking() {
    if (isTracking_.exchange(true, std::memory_order_acq_rel)) return;
    Logger::info(QStringLiteral("Starting window tracking"));

    setMessagingTimeout(systemWide(), axMessagingTimeout);

    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    processEventsConnection_ = QObject::connect(
        processWatcher_.get(), &ProcessWatcher::events, processWatcher_.get(), [weak](const ProcessEvent& event) {
            const auto tracker = weak.lock();
            if (!tracker) return;
            tracker->globalQueue().post([weak, event] {
                if (const auto strong = weak.lock()) strong->handleProcessEvent(event);
            });
        },
        Qt::DirectConnection);

    auto manager = std::make_shared<AccessibilityWatcherManager>(platform_);
    {
        std::lock_guard lock(stateMutex_);
        watcherManager_ = manager;
    }
    keepSubscription(manager->events([weak](qint32 pid, const AccessibilityEvent& event) {
        const auto tracker = weak.lock();
        if (!tracker) return;
        tracker->axQueue_.post([weak, event, pid] {
            if (const auto strong = weak.lock()) strong->handleAccessibilityEvent(event, pid);
        });
    }));

    processWatcher_->setFloatingAgentBundleIDs(defaultFloatingAgentBundleIDs());
    for (const auto& agent : processWatcher_->floatingAgentApplications()) floatingAgents().watch(*agent);

    const QList<platform::RunningApplicationRef> apps = processWatcher_->regularApplications();
    Logger::debug(QStringLiteral("Found running applications"), QStringLiteral("count=%1").arg(apps.size()));

    if (!excludedBundleIDs().isEmpty()) {
        const QSet<qint32> excluded = computeExcludedPIDs(apps);
        repository_->setExcludedPIDs(WindowRepository::PIDSet(excluded.begin(), excluded.end()));
    }

    QList<qint32> pids;
    for (const auto& app : apps) {
        const qint32 pid = app->processIdentifier();
        repository_->ensureEntry(pid);
        if (!repository_->isIgnoredOrExcluded(pid)) pids.append(pid);
    }
    axQueue_.post([weak, pids] {
        if (const auto tracker = weak.lock()) tracker->attachStartupWatchers(pids);
    });

    startNotificationCenterWatcher();
    installWakeObserver();
    startPreviewPurge();

    globalQueue().post([weak] {
        const auto tracker = weak.lock();
        if (!tracker) return;
        platform::spawn(tracker->globalQueue(), fullScanHoldingTracker(tracker));
    });
}

void WindowTracker::attachStartupWatchers(const QList<qint32>& pids) {
    for (const qint32 pid : pids) {
        if (!isTracking()) return;
        attachWatcher(pid, QStringLiteral("startup"));
    }
}

void WindowTracker::stopTracking() {
    if (!isTracking_.exchange(false, std::memory_order_acq_rel)) return;
    Logger::info(QStringLiteral("Stopping window tracking"));

    wake_->cancelTask();
    wake_->clearCooldown();

    std::vector<platform::Subscription> subscriptions;
    std::shared_ptr<AccessibilityWatcherManager> manager;
    std::shared_ptr<AccessibilityWatcher> notificationCenter;
    platform::TaskHandle<void> purge;
    {
        std::lock_guard lock(stateMutex_);
        purge = std::exchange(previewPurgeTask_, {});
        subscriptions.swap(subscriptions_);
        manager = std::exchange(watcherManager_, nullptr);
        notificationCenter = std::exchange(notificationCenterWatcher_, nullptr);
    }
    purge.cancel();
    QObject::disconnect(processEventsConnection_);
    subscriptions.clear();  // cancels each
    if (manager) manager->stopAll();
    if (notificationCenter) notificationCenter->stop();
    removeWakeObserver();

    resetKeyedWork();
    std::lock_guard lock(watchRetryMutex_);
    watchRetryAttempts_.clear();
}

// --- Exclusion ---

QSet<QString> WindowTracker::excludedBundleIDs() const {
    std::lock_guard lock(stateMutex_);
    return excludedBundleIDs_;
}

void WindowTracker::setExcludedBundleIDs(QSet<QString> ids) {
    {
        std::lock_guard lock(stateMutex_);
        excludedBundleIDs_ = std::move(ids);
    }
    const WindowRepository::PIDSet old = repository_->excludedPIDs();
    const QSet<qint32> computed = computeExcludedPIDs(processWatcher_->regularApplications());
    const WindowRepository::PIDSet current(computed.begin(), computed.end());
    repository_->setExcludedPIDs(current);

    for (const qint32 pid : current) {
        if (old.contains(pid)) continue;
        if (const auto manager = watcherManager()) manager->unwatch(pid);
        {
            std::lock_guard lock(watchRetryMutex_);
            watchRetryAttempts_.remove(pid);
        }
        {
            std::lock_guard lock(lastFocusMutex_);
            lastFocusNotification_.remove(pid);
        }
        const std::vector<CapturedWindow> taken = repository_->windows(pid);
        repository_->removeApplication(pid);
        repository_->ensureEntry(pid);
        sendDisappeared(taken);
        Logger::info(QStringLiteral("App excluded from accessibility"),
                     QStringLiteral("pid=%1, purgedWindows=%2").arg(pid).arg(taken.size()));
    }

    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    for (const qint32 pid : old) {
        if (current.contains(pid)) continue;
        const platform::RunningApplicationRef app = platform_.workspace().runningApplication(pid);
        if (!app || app->isTerminated()) continue;
        attachWatcher(pid, QStringLiteral("exclusionLifted"));
        globalQueue().post([weak, app] {
            const auto tracker = weak.lock();
            if (!tracker) return;
            platform::spawn(tracker->globalQueue(), trackDroppingResult(weak, app));
        });
    }
}

// --- Tracking ---

QList<CapturedWindow> WindowTracker::windows(qint32 pid) const {
    const std::vector<CapturedWindow> stored = repository_->windows(pid);
    return QList<CapturedWindow>(stored.begin(), stored.end());
}

platform::Task<QList<CapturedWindow>> WindowTracker::trackApplication(platform::RunningApplicationRef app) {
    const qint32 pid = app->processIdentifier();
    if (repository_->ignoredPIDs().contains(pid)) co_return QList<CapturedWindow>{};
    if (repository_->excludedPIDs().contains(pid)) {
        repository_->ensureEntry(pid);
        co_return QList<CapturedWindow>{};
    }
    if (bundleIsExcluded(*app)) {
        repository_->addExcludedPID(pid);
        repository_->ensureEntry(pid);
        Logger::debug(QStringLiteral("Excluded app resolved at track time, skipping AX"),
                      QStringLiteral("pid=%1, bundleID=%2").arg(pid).arg(app->bundleIdentifier().value_or(QString())));
        co_return QList<CapturedWindow>{};
    }

    const QString name = app->localizedName().value_or(QStringLiteral("Unknown"));
    const int policy = static_cast<int>(app->activationPolicy());
    if (app->activationPolicy() != platform::RunningApplication::ActivationPolicy::regular) {
        const std::vector<CapturedWindow> taken = repository_->windows(pid);
        if (!taken.empty()) {
            Logger::debug(QStringLiteral("App no longer .regular, purging"),
                          QStringLiteral("pid=%1, name=%2, policy=%3").arg(QString::number(pid), name, QString::number(policy)));
            repository_->removeApplication(pid);
            sendDisappeared(taken);
        }
        co_return QList<CapturedWindow>{};
    }

    repository_->ensureEntry(pid);
    attachWatcher(pid, QStringLiteral("trackApplication"));

    platform::TaskHandle<QList<CapturedWindow>> task;
    quint64 serial = 0;
    {
        std::lock_guard lock(inFlightMutex_);
        if (const auto it = inFlightTracks_.find(pid); it != inFlightTracks_.end()) it->task.cancel();
        serial = ++nextTrackSerial_;
        task = platform::spawn(globalQueue(), runTrack(weak_from_this(), app, name, policy));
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

platform::Task<QList<CapturedWindow>> WindowTracker::runTrack(std::weak_ptr<WindowTracker> weak,
                                                              platform::RunningApplicationRef app, QString name,
                                                              int policy) {
    const auto tracker = weak.lock();
    if (!tracker) co_return QList<CapturedWindow>{};
    const qint32 pid = app->processIdentifier();
    Logger::debug(QStringLiteral("Tracking application"),
                  QStringLiteral("pid=%1, name=%2, policy=%3").arg(QString::number(pid), name, QString::number(policy)));

    const WindowDiscovery discovery = tracker->discovery();
    DiscoveredWindows result = co_await discovery.discoverWindows(app);
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled) co_return QList<CapturedWindow>{};

    const WindowSet discovered(result.windows.begin(), result.windows.end());
    tracker->publishChangeReport(tracker->repository_->merge(pid, discovered));

    WindowRepository::IDSet before;
    for (const CapturedWindow& window : tracker->repository_->windows(pid)) before.insert(window.id);
    const WindowSet remaining = tracker->repository_->purgeInvalidWindows(
        pid, WindowRepository::IDSet(result.sckWindowIDs.begin(), result.sckWindowIDs.end()),
        [](const platform::AXElement& element) { return WindowEnumerator::isValidElement(element, false, false); });
    for (const quint32 id : before)
        if (!findWindow(remaining, id)) tracker->send(WindowEvent::WindowDisappeared{id});

    Logger::info(QStringLiteral("Application tracked"),
                 QStringLiteral("pid=%1, name=%2, windows=%3").arg(QString::number(pid), name, QString::number(remaining.size())));
    co_return QList<CapturedWindow>(result.windows.begin(), result.windows.end());
}

platform::Task<void> WindowTracker::performFullScan() {
    Logger::info(QStringLiteral("Performing full window scan"));
    const double start = platform_.clock().absoluteTime();
    const QList<platform::RunningApplicationRef> apps = processWatcher_->regularApplications();
    // Windows found now that were never seen used take their order from the window manager's
    // stacking, not from the order the scan reaches them.
    QList<quint32> stacking;
    for (const CGWindowDescriptor& d : allWindowDescriptors()) stacking.append(d.windowID);
    const platform::RunningApplicationRef front = processWatcher_->frontmostApplication();
    repository_->setFirstInteractionTimes(stackingInteractionTimes(
        stacking, front ? focusedWindowID(front) : std::nullopt, platform_.clock().now()));
    WindowDiscovery discovery = this->discovery();
    co_await discovery.prefetchSharedContent();
    for (const auto& app : apps) {
        auto windows = co_await trackApplication(app);
        (void)windows;
    }
    repository_->setFirstInteractionTimes({});
    const double elapsedMs = (platform_.clock().absoluteTime() - start) * 1000.0;
    Logger::info(QStringLiteral("Full scan complete"),
                 QStringLiteral("duration=%1ms, apps=%2").arg(QString::number(elapsedMs, 'f', 1)).arg(apps.size()));
    discovery.clearSharedContent();
}

// --- Publishing ---

void WindowTracker::publishChangeReport(const ChangeReport& report) {
    for (const CapturedWindow& window : report.added) send(WindowEvent::WindowAppeared{window});
    for (const quint32 id : report.removed) send(WindowEvent::WindowDisappeared{id});
    for (const CapturedWindow& window : report.modified) send(WindowEvent::WindowChanged{window});
}

void WindowTracker::emitWindowChanged(quint32 windowID, qint32 pid) {
    if (auto updated = repository_->markInteraction(windowID, pid)) send(WindowEvent::WindowChanged{*updated});
}

// --- Preview purge loop ---

void WindowTracker::startPreviewPurge() {
    auto task = platform::spawn(globalQueue(), previewPurgeLoop(weak_from_this()));
    std::lock_guard lock(stateMutex_);
    previewPurgeTask_.cancel();
    previewPurgeTask_ = std::move(task);
}

platform::Task<void> WindowTracker::previewPurgeLoop(std::weak_ptr<WindowTracker> weak) {
    for (;;) {
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) co_return;
        platform::Duration wait = kPreviewPurgeFloor;
        if (const auto tracker = weak.lock()) {
            const auto cacheDuration = std::chrono::duration_cast<platform::Duration>(
                std::chrono::duration<double>(tracker->repository_->previewCacheDuration()));
            wait = std::max<platform::Duration>(kPreviewPurgeFloor, cacheDuration);
        }
        auto slept = co_await platform::sleep(wait);
        (void)slept;
        const bool cancelledAfter = co_await platform::isCancelled();
        const auto tracker = weak.lock();
        if (cancelledAfter || !tracker) co_return;
        const QDateTime now = tracker->platform_.clock().now();
        auto lock = tracker->repository_->holdCacheLock();
        tracker->repository_->expirePreviews(now);
    }
}

}  // namespace quellarix
