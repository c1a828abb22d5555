#include "VaroMint_Pro/previews/VaroMintService.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/previews/PreviewCaptureSettings.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::CapturedWindow;
using quellarix::Quellarix;
using quellarix::WindowEvent;

VaroMintService::VaroMintService(QObject* parent)
    : QObject(parent),
      platform_(platform::Platform::current()),
      pointer_(PointerState::system()),
      badges_(platform_),
      captureScheduler_(PreviewCaptureScheduler::create(platform_)) {
    if (Defaults::standard().get(K::avoidDockOverlap())) subscribeToEvents();
}

VaroMintService::~VaroMintService() {
    captureScheduler_->cancelAll();
    windowEventSubscription_.cancel();
    QObject::disconnect(processEventSubscription_);
    for (const auto& task : std::as_const(windowEventState_.lastWindowQuit.pendingTasksByPID)) task.cancel();
    for (const auto& task : std::as_const(windowEventState_.overlap.pendingTasksByWindowID)) task.cancel();
}

void VaroMintService::setOnWindowDisappeared(WindowDisappearedCallback callback) {
    onWindowDisappeared_ = std::move(callback);
    emit onWindowDisappearedChanged();
}

void VaroMintService::setTrackingActive(bool active) {
    if (isTrackingActive_ == active) return;
    isTrackingActive_ = active;
    emit isTrackingActiveChanged(active);
}

platform::TaskHandle<void> VaroMintService::spawnOnMain(platform::Task<void> task) {
    return platform::spawn(platform_.executor().main(), std::move(task));
}

ScreenFunctions VaroMintService::screenFunctions() const { return ScreenFunctions(platform_.screens()); }

std::optional<quint32> VaroMintService::pointerDisplayID() const {
    const platform::Screen screen = screenFunctions().screenUnderMouse(pointer_);
    if (screen == platform::Screen{}) return std::nullopt;  // no screen at all
    return ScreenFunctions::displayID(screen);
}

platform::RunningApplicationRef VaroMintService::runningApplication(qint32 pid) const {
    return platform_.workspace().runningApplication(pid);
}

platform::RunningApplicationRef VaroMintService::ownerApplication(const CapturedWindow& window) const {
    return runningApplication(window.ownerPID);
}

// --- Tracking ---

void VaroMintService::applyCaptureSettings() {
    const Defaults& defaults = Defaults::standard();
    Quellarix& facade = Quellarix::shared();
    facade.setPreviewCaptureQuality(defaults.get(K::windowImageCaptureQuality()) == WindowCaptureQuality::best
                                        ? quellarix::WindowCaptureQuality::best
                                        : quellarix::WindowCaptureQuality::nominal);
    facade.setPreviewResolutionScale(
        PreviewCaptureSettings::divisorFromScale(defaults.get(K::windowPreviewImageScale())));
}

void VaroMintService::startTracking() {
    if (isTrackingActive_) return;
    const Defaults& defaults = Defaults::standard();
    Quellarix& facade = Quellarix::shared();
    facade.setIgnoredPIDs({qint32(platform_.processInfo().processIdentifier())});
    facade.setPreviewCacheDuration(defaults.get(K::windowPreviewCacheDuration()));
    applyCaptureSettings();
    facade.setTracksOrphanedMinimizedWindows(defaults.get(K::showAppLessMinimizedWindows()));
    facade.setBadgePollInterval(defaults.get(K::notificationBadgeRefreshInterval()));
    facade.setExcludedBundleIDs(defaults.get(K::accessibilityExcludedApps()));
    facade.startTracking();
    setTrackingActive(true);
    subscribeToEvents();
    if (defaults.get(K::enableNotificationBadges())) facade.startBadgePolling();
}

void VaroMintService::subscribeToEvents() {
    Quellarix& facade = Quellarix::shared();
    if (!windowEventSubscription_) {
        // The library sends from its own threads; each event is handled in its own main-queue turn.
        windowEventSubscription_ = facade.windowEvents(
            [self = QPointer<VaroMintService>(this), main = &platform_.executor().main()](const WindowEvent& event) {
                main->post([self, event] {
                    if (self) self->handleWindowEvent(event);
                });
            });
    }
    if (!processEventSubscription_) {
        processEventSubscription_ = facade.processEvents(
            this, [self = QPointer<VaroMintService>(this),
                   main = &platform_.executor().main()](const quellarix::ProcessEvent& event) {
                main->post([self, event] {
                    if (self) self->handleProcessEvent(event);
                });
            });
    }
    spawnOnMain(seedOwnershipTask(QPointer<VaroMintService>(this)));
}

void VaroMintService::enqueueWindowEvent(const WindowEvent& event) {
    platform_.executor().main().post([self = QPointer<VaroMintService>(this), event] {
        if (self) self->handleWindowEvent(event);
    });
}

platform::Task<void> VaroMintService::seedWindowOwnership() { return seedOwnershipTask(QPointer<VaroMintService>(this)); }

platform::Task<void> VaroMintService::seedOwnershipTask(QPointer<VaroMintService> self) {
    if (!self) co_return;
    const QList<CapturedWindow> windows = co_await Quellarix::shared().allWindows();
    if (!self) co_return;
    for (const CapturedWindow& window : windows) self->recordWindowOwner(window);
}

}  // namespace varomint
