#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/dock/DockHandoffTracker.h"
#include "Quellarix/dock/OrphanedWindowTracker.h"
#include "Quellarix/system/AppSwitcherObserver.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

namespace {

std::shared_ptr<Quellarix>& sharedInstance() {
    static std::shared_ptr<Quellarix> instance;
    return instance;
}

}  // namespace

Quellarix& Quellarix::shared() {
    auto& instance = sharedInstance();
    if (!instance) {
        instance.reset(new Quellarix());
        instance->connectSources();  // the subscriptions hold the facade weakly
    }
    return *instance;
}

void Quellarix::resetSharedForTesting() { releaseShared(); }

void Quellarix::releaseShared() { sharedInstance().reset(); }

Quellarix::Quellarix()
    : platform_(platform::Platform::current()),
      tracker_(WindowTracker::create(platform_)),
      repository_(tracker_->discovery().repository()),
      badgeStore_(std::make_shared<DockBadgeStore>(platform_)),
      badgeQueue_(platform_.executor().serial(QString(kBadgeQueueLabel), platform::QoS::userInitiated)),
      orphanedWindowTracker_(OrphanedWindowTracker::create(platform_)),
      dockHandoffTracker_(DockHandoffTracker::create(platform_)),
      appSwitcherObserver_(AppSwitcherObserver::create(platform_)),
      frontmostApplication_(tracker_->processWatcher().frontmostApplication()) {
    // The reader tests exclusion off the main thread; the store reads under its own lock.
    const std::weak_ptr<const WindowRepository> repository = repository_;
    orphanedWindowTracker_->setExclusionTest([repository](qint32 pid) {
        const auto store = repository.lock();
        return store && store->isIgnoredOrExcluded(pid);
    });
}

Quellarix::~Quellarix() {
    badgePollTimer_.invalidate();
    for (const platform::WorkItem& work : std::as_const(launchTimeoutWork_)) work.cancel();
    QObject::disconnect(processEventsConnection_);
    subscriptions_.clear();
    orphanedWindowTracker_->stop();
    dockHandoffTracker_->stop();
    appSwitcherObserver_->stop();
    tracker_->stopTracking();
}

void Quellarix::connectSources() {
    processEventsConnection_ =
        connect(&tracker_->processWatcher(), &ProcessWatcher::events, this,
                [this](const ProcessEvent& event) { handleProcessEvent(event); }, Qt::DirectConnection);

    const std::weak_ptr<Quellarix> weak = weak_from_this();
    platform::Queue& main = mainQueue();
    subscriptions_.push_back(tracker_->events([weak, &main](const WindowEvent& event) {
        main.post([weak, event] {
            if (const auto self = weak.lock()) self->handleWindowEvent(event);
        });
    }));
    connectDockSources();
}

platform::Queue& Quellarix::mainQueue() const { return platform_.executor().main(); }

// --- Configuration ---

void Quellarix::setHeadless(bool headless) {
    globalHeadless.store(headless, std::memory_order_relaxed);
    tracker_->setHeadless(headless);  // writes discovery's screenshot service too
    if (headless_ == headless) return;
    headless_ = headless;
    emit headlessChanged(headless);
}

void Quellarix::setPreviewCaptureQuality(WindowCaptureQuality quality) {
    tracker_->setPreviewCaptureQuality(quality);
    const bool changed = previewCaptureQuality_ != quality;
    previewCaptureQuality_ = quality;
    applyCaptureSettingsToDockReaders();
    if (changed) emit previewCaptureQualityChanged(quality);
}

void Quellarix::setPreviewResolutionScale(int scale) {
    tracker_->setPreviewResolutionScale(scale);
    const bool changed = previewResolutionScale_ != scale;
    previewResolutionScale_ = scale;
    applyCaptureSettingsToDockReaders();
    if (changed) emit previewResolutionScaleChanged(scale);
}

double Quellarix::previewCacheDuration() const { return repository_->previewCacheDuration(); }

void Quellarix::setPreviewCacheDuration(double seconds) { repository_->setPreviewCacheDuration(seconds); }

QSet<qint32> Quellarix::ignoredPIDs() const {
    const WindowRepository::PIDSet pids = repository_->ignoredPIDs();
    return QSet<qint32>(pids.begin(), pids.end());
}

void Quellarix::setIgnoredPIDs(const QSet<qint32>& pids) {
    repository_->setIgnoredPIDs(WindowRepository::PIDSet(pids.begin(), pids.end()));
}

QSet<QString> Quellarix::excludedBundleIDs() const { return tracker_->excludedBundleIDs(); }

void Quellarix::setExcludedBundleIDs(const QSet<QString>& ids) { tracker_->setExcludedBundleIDs(ids); }

bool Quellarix::loggingEnabled() { return Logger::isEnabled(); }

void Quellarix::setLoggingEnabled(bool enabled) { Logger::setEnabled(enabled); }

void Quellarix::setLogHandler(LogHandler handler) {
    if (!handler) {
        Logger::setHandler({});
        return;
    }
    Logger::setHandler([handler = std::move(handler)](Logger::Level level, const QString& message,
                                                      const std::optional<QString>& detail) {
        handler(Logger::toRaw(level), message, detail);
    });
}

// --- Observable state and streams ---

bool Quellarix::isLaunching(const platform::RunningApplication& application) const {
    const qint32 pid = application.processIdentifier();
    return std::any_of(launchingApplications_.begin(), launchingApplications_.end(),
                       [pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
}

platform::Subscription Quellarix::windowEvents(WindowEventReceiver receiver) {
    return tracker_->events(std::move(receiver));
}

QMetaObject::Connection Quellarix::processEvents(QObject* context, ProcessEventReceiver receiver) {
    // Connected after the facade's own handler, so a receiver sees the facade's state updated.
    return connect(&tracker_->processWatcher(), &ProcessWatcher::events, context, std::move(receiver),
                   Qt::DirectConnection);
}

platform::Subscription Quellarix::agentWindowEvents(AgentWindowsReceiver receiver) {
    return tracker_->floatingAgents().subscribe(std::move(receiver));
}

PermissionState Quellarix::permissionState() const { return SystemPermissions::shared().currentState(); }

void Quellarix::purgeExpiredPreviews() { repository_->purgeExpiredPreviews(); }

QSet<quint32> Quellarix::windowIDsWithFreshPreviews() const {
    const WindowRepository::IDSet ids = repository_->allFreshPreviewIDs();
    return QSet<quint32>(ids.begin(), ids.end());
}

void Quellarix::windowDidChange(quint32 windowID, qint32 pid) {
    tracker_->emitWindowChanged(windowID, pid);
    invalidateWindows(pid);
}

// --- Process events ---

void Quellarix::handleProcessEvent(const ProcessEvent& event) {
    std::visit(
        [this](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, ProcessEvent::ApplicationWillLaunch>)
                handleWillLaunch(payload.application);
            else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationLaunched>)
                handleLaunched(payload.application);
            else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationTerminated>)
                handleTerminated(payload.pid);
            else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationActivated>)
                handleActivated();
            else if constexpr (std::is_same_v<T, ProcessEvent::ApplicationDeactivated>)
                handleDeactivated(payload.application);
            // A space change is the tracker's business only.
        },
        event.payload);
}

bool Quellarix::ignoresLaunchOf(const platform::RunningApplication& application) const {
    // Floating agents count for the process watcher but are never launching applications of
    // the dock: the tracker only follows their frames, so a store entry would never fill.
    return tracker_->isExcluded(application) || tracker_->isFloatingAgent(application);
}

void Quellarix::handleWillLaunch(const platform::RunningApplicationRef& application) {
    if (!application || ignoresLaunchOf(*application)) return;
    if (isLaunching(*application)) return;  // the first notice's time-out stands
    const qint32 pid = application->processIdentifier();
    auto launching = launchingApplications_;
    launching.append(application);
    setLaunchingApplications(std::move(launching));
    scheduleLaunchTimeout(pid, kWillLaunchTimeout);
    repository_->ensureEntry(pid);
    refreshTrackedApplications();
}

void Quellarix::handleLaunched(const platform::RunningApplicationRef& application) {
    if (!application || ignoresLaunchOf(*application)) return;
    const qint32 pid = application->processIdentifier();
    if (isLaunching(*application)) scheduleLaunchTimeout(pid, kLaunchedTimeout);
    repository_->ensureEntry(pid);
    refreshTrackedApplications();
    invalidateBadgeElementCache();
    refreshAppBadge(pid);
}

void Quellarix::handleTerminated(qint32 pid) {
    cancelLaunchTimeout(pid);
    removeLaunching(pid);
    lastTrackedRepositoryPIDs_.clear();
    removeTracked(pid);
    refreshWindowedApplicationPIDs();
    forgetBadge(pid);
    retireAppWindowState(pid);
    pollBadges();
}

void Quellarix::handleActivated() {
    // The watcher's frontmost application, not the event's: it only follows regular ones.
    const platform::RunningApplicationRef frontmost = tracker_->processWatcher().frontmostApplication();
    if (frontmost != frontmostApplication_) {
        frontmostApplication_ = frontmost;
        emit frontmostApplicationChanged();
    }
    if (frontmost) refreshAppBadge(frontmost->processIdentifier());
}

void Quellarix::handleDeactivated(const platform::RunningApplicationRef& application) {
    if (!application) return;
    const qint32 pid = application->processIdentifier();
    refreshAppBadge(pid);
    if (const auto state = appStates_.value(pid)) state->bumpWindowVersion();
}

// --- Launch time-outs ---

void Quellarix::scheduleLaunchTimeout(qint32 pid, double seconds) {
    cancelLaunchTimeout(pid);
    const std::weak_ptr<Quellarix> weak = weak_from_this();
    launchTimeoutWork_.insert(
        pid, mainQueue().postAfter(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(seconds)),
                                   [weak, pid] {
                                       if (const auto self = weak.lock()) self->launchTimeoutFired(pid);
                                   }));
}

void Quellarix::launchTimeoutFired(qint32 pid) {
    launchTimeoutWork_.remove(pid);
    removeLaunching(pid);
}

void Quellarix::cancelLaunchTimeout(qint32 pid) {
    const auto it = launchTimeoutWork_.find(pid);
    if (it == launchTimeoutWork_.end()) return;
    it->cancel();
    launchTimeoutWork_.erase(it);
}

void Quellarix::removeLaunching(qint32 pid) {
    auto launching = launchingApplications_;
    launching.removeIf([pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
    setLaunchingApplications(std::move(launching));
}

void Quellarix::removeTracked(qint32 pid) {
    auto tracked = trackedApplications_;
    tracked.removeIf([pid](const platform::RunningApplicationRef& app) { return app->processIdentifier() == pid; });
    setTrackedApplications(std::move(tracked));
}

void Quellarix::setLaunchingApplications(QList<platform::RunningApplicationRef> applications) {
    if (applications == launchingApplications_) return;
    launchingApplications_ = std::move(applications);
    emit launchingApplicationsChanged();
}

void Quellarix::setTrackedApplications(QList<platform::RunningApplicationRef> applications) {
    if (applications == trackedApplications_) return;
    trackedApplications_ = std::move(applications);
    emit trackedApplicationsChanged();
}

}  // namespace quellarix
