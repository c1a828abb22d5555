#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "Quellarix/overlay/OverlayManager.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingOverlayContent.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include <QPointer>

namespace varomint {

namespace {

std::optional<platform::Screen> pinScreen() {
    platform::Screens& screens = platform::Platform::current().screens();
    if (std::optional<platform::Screen> main = screens.mainScreen()) return main;
    const QList<platform::Screen> all = screens.screens();
    if (all.isEmpty()) return std::nullopt;
    return all.first();
}

}  // namespace

NowPlayingPinState::NowPlayingPinState(quellarix::OverlayManager& overlays, QObject* parent)
    : QObject(parent), overlays_(overlays) {}

NowPlayingPinState::~NowPlayingPinState() {
    // The overlay's cards are made on this state; they go with it.
    if (activeMode_) overlays_.disable();
}

void NowPlayingPinState::pin(Mode mode, MediaServiceProtocol* mediaService, NowPlayingPanelMode panelMode,
                             NowPlayingCardServices services) {
    // Captured once: later background changes reach the pinned card only when pinned again.
    const DockBackgroundConfiguration configuration = DockBackgroundConfiguration::current();
    services.pinState = this;
    QPointer<MediaServiceProtocol> service(mediaService);
    overlays_.enable(
        [this, service, mode, panelMode, configuration, services]() -> std::unique_ptr<QWidget> {
            return std::make_unique<NowPlayingOverlayContent>(*this, service.data(), mode, panelMode, configuration,
                                                              services);
        },
        quellarix::OverlayAnchor::center(), overlayVisibility(mode), pinScreen());
    if (activeMode_ == mode) return;
    activeMode_ = mode;
    emit activeModeChanged();
}

void NowPlayingPinState::unpin() {
    overlays_.disable();
    if (!activeMode_) return;
    activeMode_.reset();
    emit activeModeChanged();
}

quellarix::OverlayVisibility overlayVisibility(NowPlayingPinState::Mode mode) {
    switch (mode) {
    case NowPlayingPinState::Mode::screen: return quellarix::OverlayVisibility::unlockedOnly;
    case NowPlayingPinState::Mode::lockScreen: return quellarix::OverlayVisibility::lockScreenOnly;
    }
    return quellarix::OverlayVisibility::unlockedOnly;
}

}  // namespace varomint
