#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/accessibility/AXUIElement.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/tracking/AccessibilityEventHandler.h"
#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"
#include "Quellarix/tracking/ApplicationExclusion.h"
#include "Quellarix/tracking/DiscoveryConfiguration.h"
#include "Quellarix/tracking/DiscoveryPasses.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/MinimizedStateReconciler.h"
#include "Quellarix/tracking/NotificationCenterWatch.h"
#include "Quellarix/tracking/PreviewPurgeLoop.h"
#include "Quellarix/tracking/PreviewRefresher.h"
#include "Quellarix/tracking/ProcessEventHandler.h"
#include "Quellarix/tracking/SystemWakeHandler.h"
#include "Quellarix/tracking/TrackedWindowOperations.h"
#include "Quellarix/tracking/WakeRecovery.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

namespace quellarix {

namespace {

constexpr QLatin1StringView kAXQueueLabel{"com.quellarix.ax"};
constexpr QLatin1StringView kNotificationCenterQueueLabel{"com.quellarix.notificationcenter-watcher"};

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
      publisher_(std::make_unique<WindowEventPublisher>(*repository_)),
      configuration_(std::make_unique<DiscoveryConfiguration>(repository_, platform)),
      processWatcher_(std::make_unique<ProcessWatcher>(platform)),
      scheduler_(std::make_unique<KeyedTaskScheduler>(
          platform.executor().serial(kAXQueueLabel, platform::QoS::userInitiated), platform)),
      axQueue_(platform.executor().serial(kAXQueueLabel, platform::QoS::userInitiated)),
      wake_(std::make_unique<WakeRecovery>(platform.clock())),
      operations_(std::make_unique<TrackedWindowOperations>(*this, *repository_, *publisher_, axQueue_,
                                                            platform.executor().global(), platform.executor().main())),
      minimizedStates_(std::make_unique<MinimizedStateReconciler>(*this, *repository_, *publisher_, axQueue_,
                                                                  platform.ax())),
      previews_(std::make_unique<PreviewRefresher>(*this, *repository_, *publisher_)),
      watchers_(std::make_unique<AccessibilityWatcherAttacher>(*this, platform, *repository_, *scheduler_, axQueue_)),
      notificationCenter_(std::make_unique<NotificationCenterWatch>(
          *this, platform, platform.executor().serial(kNotificationCenterQueueLabel, platform::QoS::utility), *scheduler_,
          *publisher_)),
      windowEvents_(std::make_unique<AccessibilityEventHandler>(*this, platform, *repository_, *publisher_, *scheduler_,
                                                                *wake_, *operations_)),
      processEvents_(std::make_unique<ProcessEventHandler>(*this, platform, *repository_, *publisher_, *scheduler_,
                                                           axQueue_, platform.executor().global(), *watchers_,
                                                           *windowEvents_)),
      systemWake_(std::make_unique<SystemWakeHandler>(*this, platform, platform.executor().global(), *wake_,
                                                      *publisher_, *scheduler_, *windowEvents_, *watchers_,
                                                      *notificationCenter_)),
      passes_(std::make_unique<DiscoveryPasses>(*this, platform, *repository_, *publisher_, *processWatcher_,
                                                *watchers_, platform.executor().global())),
      previewPurge_(std::make_unique<PreviewPurgeLoop>(*this, platform.clock(), *repository_,
                                                       platform.executor().global())),
      exclusion_(std::make_unique<ApplicationExclusion>(*this, platform, *repository_, *publisher_, *processWatcher_,
                                                        *watchers_, *windowEvents_, platform.executor().global())) {}

WindowTracker::~WindowTracker() {
    QObject::disconnect(processEventsConnection_);
    scheduler_->reset();
    wake_->cancelTask();
}

// --- Streams and collaborators ---

platform::Subscription WindowTracker::events(EventReceiver receiver) { return publisher_->events(std::move(receiver)); }

WindowRepository& WindowTracker::repository() const { return *repository_; }

ProcessWatcher& WindowTracker::processWatcher() const { return *processWatcher_; }

FloatingAgentWatcher& WindowTracker::floatingAgents() {
    std::lock_guard lock(floatingAgentsMutex_);
    if (!floatingAgents_) floatingAgents_ = FloatingAgentWatcher::create(axQueue_, platform_);
    return *floatingAgents_;
}

WindowDiscovery WindowTracker::discovery() const { return configuration_->discovery(); }

platform::RunningApplicationRef WindowTracker::frontmostApplication() const {
    return processWatcher_->frontmostApplication();
}

bool WindowTracker::isFloatingAgent(const platform::RunningApplication& application) const {
    return processWatcher_->isFloatingAgent(application);
}

bool WindowTracker::isExcluded(const platform::RunningApplication& application) const {
    return exclusion_->isExcluded(application);
}

// --- Configuration ---

bool WindowTracker::headless() const { return configuration_->headless(); }

void WindowTracker::setHeadless(bool headless) { configuration_->setHeadless(headless); }

WindowCaptureQuality WindowTracker::previewCaptureQuality() const { return configuration_->previewCaptureQuality(); }

void WindowTracker::setPreviewCaptureQuality(WindowCaptureQuality quality) {
    configuration_->setPreviewCaptureQuality(quality);
}

int WindowTracker::previewResolutionScale() const { return configuration_->previewResolutionScale(); }

void WindowTracker::setPreviewResolutionScale(int scale) { configuration_->setPreviewResolutionScale(scale); }

// --- Helpers ---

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
                if (const auto strong = weak.lock()) strong->processEvents_->handle(event);
            });
        },
        Qt::DirectConnection);

    auto manager = std::make_shared<AccessibilityWatcherManager>(platform_);
    watchers_->setManager(manager);
    platform::Subscription accessibilityEvents =
        manager->events([weak](qint32 pid, const AccessibilityEvent& event) {
            const auto tracker = weak.lock();
            if (!tracker) return;
            tracker->axQueue_.post([weak, event, pid] {
                if (const auto strong = weak.lock()) strong->windowEvents_->handle(event, pid);
            });
        });
    {
        std::lock_guard lock(stateMutex_);
        accessibilityEvents_ = std::move(accessibilityEvents);
    }

    processWatcher_->setFloatingAgentBundleIDs(defaultFloatingAgentBundleIDs());
    for (const auto& agent : processWatcher_->floatingAgentApplications()) floatingAgents().watch(*agent);

    const QList<platform::RunningApplicationRef> apps = processWatcher_->regularApplications();
    Logger::debug(QStringLiteral("Found running applications"), QStringLiteral("count=%1").arg(apps.size()));

    exclusion_->excludeRunning(apps);

    QList<qint32> pids;
    for (const auto& app : apps) {
        const qint32 pid = app->processIdentifier();
        repository_->ensureEntry(pid);
        if (!repository_->isIgnoredOrExcluded(pid)) pids.append(pid);
    }
    axQueue_.post([weak, pids] {
        if (const auto tracker = weak.lock()) tracker->attachStartupWatchers(pids);
    });

    notificationCenter_->start();
    systemWake_->startObserving();
    previewPurge_->start();

    globalQueue().post([weak] {
        const auto tracker = weak.lock();
        if (!tracker) return;
        platform::spawn(tracker->globalQueue(), fullScanHoldingTracker(tracker));
    });
}

void WindowTracker::attachStartupWatchers(const QList<qint32>& pids) {
    for (const qint32 pid : pids) {
        if (!isTracking()) return;
        watchers_->attach(pid, QStringLiteral("startup"));
    }
}

void WindowTracker::stopTracking() {
    if (!isTracking_.exchange(false, std::memory_order_acq_rel)) return;
    Logger::info(QStringLiteral("Stopping window tracking"));

    systemWake_->stop();

    const std::shared_ptr<AccessibilityWatcherManager> manager = watchers_->takeManager();
    platform::Subscription accessibilityEvents;
    {
        std::lock_guard lock(stateMutex_);
        accessibilityEvents = std::move(accessibilityEvents_);
    }
    previewPurge_->stop();
    QObject::disconnect(processEventsConnection_);
    accessibilityEvents.cancel();
    if (manager) manager->stopAll();
    notificationCenter_->stop();

    scheduler_->reset();
    windowEvents_->forgetDestroyBursts();
}

// --- Exclusion ---

QSet<QString> WindowTracker::excludedBundleIDs() const { return exclusion_->excludedBundleIDs(); }

void WindowTracker::setExcludedBundleIDs(QSet<QString> ids) { exclusion_->setExcludedBundleIDs(std::move(ids)); }

// --- Tracking ---

QList<CapturedWindow> WindowTracker::windows(qint32 pid) const {
    const std::vector<CapturedWindow> stored = repository_->windows(pid);
    return QList<CapturedWindow>(stored.begin(), stored.end());
}

platform::Task<QList<CapturedWindow>> WindowTracker::trackApplication(platform::RunningApplicationRef app) {
    return passes_->trackApplication(std::move(app));
}

platform::Task<void> WindowTracker::performFullScan() { return passes_->performFullScan(); }

// --- Publishing ---

void WindowTracker::publishChangeReport(const ChangeReport& report) { publisher_->publishChangeReport(report); }

void WindowTracker::emitWindowChanged(quint32 windowID, qint32 pid) { publisher_->emitWindowChanged(windowID, pid); }

// --- Window operations ---

platform::Task<WindowOperationResult<>> WindowTracker::closeWindow(CapturedWindow window) {
    return operations_->closeWindow(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::minimizeWindow(CapturedWindow window) {
    return operations_->minimizeWindow(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::restoreWindow(CapturedWindow window) {
    return operations_->restoreWindow(std::move(window));
}

platform::Task<WindowOperationResult<bool>> WindowTracker::toggleMinimized(CapturedWindow window) {
    return operations_->toggleMinimized(std::move(window));
}

void WindowTracker::setFocusObserver(FocusObserver observer) { operations_->setFocusObserver(std::move(observer)); }

platform::Task<WindowOperationResult<>> WindowTracker::focusWindow(CapturedWindow window) {
    return operations_->focusWindow(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::hideOwner(CapturedWindow window) {
    return operations_->hideOwner(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::unhideOwner(CapturedWindow window) {
    return operations_->unhideOwner(std::move(window));
}

platform::Task<WindowOperationResult<bool>> WindowTracker::toggleOwnerHidden(CapturedWindow window) {
    return operations_->toggleOwnerHidden(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::enterFullScreen(CapturedWindow window) {
    return operations_->enterFullScreen(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::exitFullScreen(CapturedWindow window) {
    return operations_->exitFullScreen(std::move(window));
}

platform::Task<WindowOperationResult<>> WindowTracker::toggleFullScreen(CapturedWindow window) {
    return operations_->toggleFullScreen(std::move(window));
}

platform::Task<QList<CapturedWindow>> WindowTracker::reconcileMinimizedState(qint32 pid) {
    return minimizedStates_->reconcile(pid);
}

// --- Previews ---

platform::Task<QList<CapturedWindow>> WindowTracker::refreshStalePreviews(qint32 pid) {
    return previews_->refreshStalePreviews(pid);
}

platform::Task<void> WindowTracker::refreshPreviews(qint32 pid) {
    auto refreshed = co_await refreshStalePreviews(pid);
    (void)refreshed;
}

platform::Task<std::optional<QImage>> WindowTracker::captureWindowPreview(quint32 windowID) {
    return previews_->captureWindowPreview(windowID);
}

platform::Task<QList<CapturedWindow>> WindowTracker::trackAndRefreshPreviews(platform::RunningApplicationRef app) {
    const auto self = shared_from_this();
    auto tracked = co_await trackApplication(app);
    (void)tracked;
    co_return co_await refreshStalePreviews(app->processIdentifier());
}

}  // namespace quellarix
