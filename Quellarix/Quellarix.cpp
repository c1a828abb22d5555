#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/facade/WindowBookkeeping.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/system/AppSwitcherObserver.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/GlobalHeadless.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/system/ProcessWatcher.h"
#include "Quellarix/tracking/WindowTracker.h"

namespace quellarix {

std::shared_ptr<Quellarix> Quellarix::create(platform::Platform& platform) {
    std::shared_ptr<Quellarix> facade(new Quellarix(platform));
    facade->connectSources();  // the subscriptions hold the facade weakly
    return facade;
}

Quellarix::Quellarix(platform::Platform& platform)
    : platform_(platform),
      tracker_(WindowTracker::create(platform_)),
      repository_(tracker_->discovery().repository()),
      badgeStore_(std::make_shared<DockBadgeStore>(platform_)),
      dockItems_(std::make_unique<SystemDockItems>(platform_, repository_)),
      appSwitcherObserver_(AppSwitcherObserver::create(platform_)),
      frontmostApplication_(tracker_->processWatcher().frontmostApplication()),
      launching_(std::make_unique<LaunchingApplications>(mainQueue(), *tracker_)),
      tracked_(std::make_unique<TrackedApplications>(platform_, *repository_, *launching_)),
      windowStates_(std::make_unique<AppWindowStates>(repository_, badgeStore_)),
      badges_(std::make_unique<BadgeEngine>(platform_, badgeStore_, *windowStates_,
                                            [tracked = tracked_.get()] { return tracked->pids(); })),
      bookkeeping_(std::make_unique<WindowBookkeeping>(mainQueue(), *repository_, *launching_, *tracked_, *badges_,
                                                       *windowStates_)) {}

Quellarix::~Quellarix() {
    QObject::disconnect(processEventsConnection_);
    subscriptions_.clear();
    dockItems_->stop();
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
            if (const auto self = weak.lock()) self->bookkeeping_->handle(event);
        });
    }));
    tracker_->setFocusObserver([weak](quint32 windowID, qint32 pid) {
        if (const auto self = weak.lock()) self->windowDidChange(windowID, pid);
    });
    connect(launching_.get(), &LaunchingApplications::changed, this, &Quellarix::launchingApplicationsChanged);
    connect(tracked_.get(), &TrackedApplications::applicationsChanged, this, &Quellarix::trackedApplicationsChanged);
    connect(tracked_.get(), &TrackedApplications::windowedPIDsChanged, this, &Quellarix::windowedApplicationPIDsChanged);
    connect(badges_.get(), &BadgeEngine::trackingEnabledChanged, this, &Quellarix::badgeTrackingEnabledChanged);
    connect(badges_.get(), &BadgeEngine::pollIntervalChanged, this, &Quellarix::badgePollIntervalChanged);
    connect(dockItems_.get(), &SystemDockItems::tracksOrphanedMinimizedWindowsChanged, this,
            &Quellarix::tracksOrphanedMinimizedWindowsChanged);
    connect(dockItems_.get(), &SystemDockItems::tracksHandoffChanged, this, &Quellarix::tracksHandoffChanged);
    connect(dockItems_.get(), &SystemDockItems::orphanedMinimizedWindowsChanged, this,
            &Quellarix::orphanedMinimizedWindowsChanged);
    connect(dockItems_.get(), &SystemDockItems::handoffItemsChanged, this, &Quellarix::handoffItemsChanged);
    connectProcessSwitcher();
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
    dockItems_->setCaptureSettings(previewCaptureQuality_, previewResolutionScale_);
    if (changed) emit previewCaptureQualityChanged(quality);
}

void Quellarix::setPreviewResolutionScale(int scale) {
    tracker_->setPreviewResolutionScale(scale);
    const bool changed = previewResolutionScale_ != scale;
    previewResolutionScale_ = scale;
    dockItems_->setCaptureSettings(previewCaptureQuality_, previewResolutionScale_);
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

void Quellarix::setBadgeTrackingEnabled(bool enabled) { badges_->setTrackingEnabled(enabled); }

void Quellarix::setBadgePollInterval(double seconds) { badges_->setPollInterval(seconds); }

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

void Quellarix::handleWillLaunch(const platform::RunningApplicationRef& application) {
    if (!launching_->willLaunch(application)) return;
    repository_->ensureEntry(application->processIdentifier());
    tracked_->refresh();
}

void Quellarix::handleLaunched(const platform::RunningApplicationRef& application) {
    if (!launching_->launched(application)) return;
    const qint32 pid = application->processIdentifier();
    repository_->ensureEntry(pid);
    tracked_->refresh();
    badges_->invalidateElementCache();
    badges_->refreshPID(pid);
}

void Quellarix::handleTerminated(qint32 pid) {
    launching_->remove(pid);
    tracked_->remove(pid);
    tracked_->refreshWindowedPIDs();
    badges_->forget(pid);
    windowStates_->retire(pid);
    badges_->poll();
}

void Quellarix::handleActivated() {
    // The watcher's frontmost application, not the event's: it only follows regular ones.
    const platform::RunningApplicationRef frontmost = tracker_->processWatcher().frontmostApplication();
    if (frontmost != frontmostApplication_) {
        frontmostApplication_ = frontmost;
        emit frontmostApplicationChanged();
    }
    if (frontmost) badges_->refreshPID(frontmost->processIdentifier());
}

void Quellarix::handleDeactivated(const platform::RunningApplicationRef& application) {
    if (!application) return;
    bookkeeping_->invalidateWindows(application->processIdentifier());
}

}  // namespace quellarix
