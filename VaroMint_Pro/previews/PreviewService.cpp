#include "VaroMint_Pro/previews/PreviewService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/previews/WindowTrackingSetup.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/SettingsKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowEvent;

PreviewService::PreviewService(QObject* parent)
    : QObject(parent),
      platform_(platform::Platform::current()),
      pointer_(PointerState::system()),
      badges_(platform_),
      captureScheduler_(PreviewCaptureScheduler::create(platform_)),
      dockOverlap_(platform_, eventState_, pointer_),
      lastWindowQuit_(platform_, eventState_),
      windowActions_(platform_, pointer_),
      previewActions_(platform_, windowActions_) {
    connect(&eventState_, &WindowEventStateStore::changed, this, &PreviewService::windowEventStateChanged);
    if (Defaults::standard().get(K::avoidDockOverlap())) subscribeToEvents();
}

PreviewService::~PreviewService() {
    captureScheduler_->cancelAll();
    windowEventSubscription_.cancel();
    QObject::disconnect(processEventSubscription_);
}

void PreviewService::setOnWindowDisappeared(WindowDisappearedCallback callback) {
    onWindowDisappeared_ = std::move(callback);
    emit onWindowDisappearedChanged();
}

void PreviewService::setTrackingActive(bool active) {
    if (isTrackingActive_ == active) return;
    isTrackingActive_ = active;
    emit isTrackingActiveChanged(active);
}

platform::TaskHandle<void> PreviewService::spawnOnMain(platform::Task<void> task) {
    return platform::spawn(platform_.executor().main(), std::move(task));
}

ScreenFunctions PreviewService::screenFunctions() const { return ScreenFunctions(platform_.screens()); }

platform::RunningApplicationRef PreviewService::runningApplication(qint32 pid) const {
    return platform_.workspace().runningApplication(pid);
}

platform::RunningApplicationRef PreviewService::ownerApplication(const CapturedWindow& window) const {
    return runningApplication(window.ownerPID);
}

// --- Tracking ---

void PreviewService::startTracking() {
    if (isTrackingActive_) return;
    WindowTrackingSetup::configureAndStart(platform_);
    setTrackingActive(true);
    subscribeToEvents();
    WindowTrackingSetup::startBadgePollingIfEnabled();
}

void PreviewService::subscribeToEvents() {
    Quellarix& facade = Quellarix::shared();
    if (!windowEventSubscription_) {
        // The library sends from its own threads; each event is handled in its own main-queue turn.
        windowEventSubscription_ = facade.windowEvents(
            [self = QPointer<PreviewService>(this), main = &platform_.executor().main()](const WindowEvent& event) {
                main->post([self, event] {
                    if (self) self->handleWindowEvent(event);
                });
            });
    }
    if (!processEventSubscription_) {
        processEventSubscription_ = facade.processEvents(
            this, [self = QPointer<PreviewService>(this),
                   main = &platform_.executor().main()](const quellarix::ProcessEvent& event) {
                main->post([self, event] {
                    if (self) self->handleProcessEvent(event);
                });
            });
    }
    spawnOnMain(seedOwnershipTask(QPointer<PreviewService>(this)));
}

void PreviewService::enqueueWindowEvent(const WindowEvent& event) {
    platform_.executor().main().post([self = QPointer<PreviewService>(this), event] {
        if (self) self->handleWindowEvent(event);
    });
}

platform::Task<void> PreviewService::seedWindowOwnership() { return seedOwnershipTask(QPointer<PreviewService>(this)); }

platform::Task<void> PreviewService::seedOwnershipTask(QPointer<PreviewService> self) {
    if (!self) co_return;
    const QList<CapturedWindow> windows = co_await Quellarix::shared().allWindows();
    if (!self) co_return;
    for (const CapturedWindow& window : windows) self->recordWindowOwner(window);
}

}  // namespace varomint
