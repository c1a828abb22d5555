#include "VaroMint_Pro/previews/WindowTrackingSetup.h"

#include "Platform/core/Platform.h"
#include "Platform/process/ProcessInfo.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewCaptureSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

namespace varomint {

namespace K = SettingsKeys;
using quellarix::Quellarix;

void WindowTrackingSetup::applyCaptureSettings(Quellarix& facade) {
    const Defaults& defaults = Defaults::standard();
    facade.setPreviewCaptureQuality(defaults.get(K::windowImageCaptureQuality()) == WindowCaptureQuality::best
                                        ? quellarix::WindowCaptureQuality::best
                                        : quellarix::WindowCaptureQuality::nominal);
    facade.setPreviewResolutionScale(
        PreviewCaptureSettings::divisorFromScale(defaults.get(K::windowPreviewImageScale())));
}

void WindowTrackingSetup::configureAndStart(platform::Platform& platform, Quellarix& facade) {
    const Defaults& defaults = Defaults::standard();
    facade.setIgnoredPIDs({qint32(platform.processInfo().processIdentifier())});
    facade.setPreviewCacheDuration(defaults.get(K::windowPreviewCacheDuration()));
    applyCaptureSettings(facade);
    facade.setTracksOrphanedMinimizedWindows(defaults.get(K::showAppLessMinimizedWindows()));
    facade.setBadgePollInterval(defaults.get(K::notificationBadgeRefreshInterval()));
    facade.setExcludedBundleIDs(defaults.get(K::accessibilityExcludedApps()));
    facade.startTracking();
}

void WindowTrackingSetup::startBadgePollingIfEnabled(Quellarix& facade) {
    if (Defaults::standard().get(K::enableNotificationBadges())) facade.startBadgePolling();
}

}  // namespace varomint
