#pragma once

#include "Quellarix/overlay/OverlayVisibility.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"

#include <QObject>

#include <optional>

namespace quellarix {
class OverlayManager;
}

namespace varomint {

class MediaServiceProtocol;

// Which now-playing card is pinned above every window, if any, and the overlay that shows it:
// at most one at a time, on the desktop while unlocked or on the lock screen only. Not stored:
// after a restart nothing is pinned. [main]
class NowPlayingPinState : public QObject {
    Q_OBJECT

public:
    enum class Mode { screen, lockScreen };

    explicit NowPlayingPinState(quellarix::OverlayManager& overlays, QObject* parent = nullptr);
    ~NowPlayingPinState() override;

    std::optional<Mode> activeMode() const { return activeMode_; }

    // Pins a fresh card of `mediaService` in `panelMode`, with today's dock background, in the
    // centre of the main screen (else the first screen), and records the mode, also when the
    // lock state hides the overlay for now. The card gets `services` (its pin state is this).
    void pin(Mode mode, MediaServiceProtocol* mediaService, NowPlayingPanelMode panelMode,
             NowPlayingCardServices services = {});
    // Takes the overlay away; a later pin starts in the centre again.
    void unpin();

    quellarix::OverlayManager& overlays() const { return overlays_; }

signals:
    void activeModeChanged();

private:
    quellarix::OverlayManager& overlays_;
    std::optional<Mode> activeMode_;
};

// When the pinned overlay shows: unlocked only for the screen, locked only for the lock screen.
quellarix::OverlayVisibility overlayVisibility(NowPlayingPinState::Mode mode);

}  // namespace varomint
