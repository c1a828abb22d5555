#pragma once

#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingCardServices.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPinState.h"
#include "VaroMint_Pro/settings/NowPlayingPanelMode.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include <QWidget>

namespace varomint {

class DockBackgroundView;
class MediaServiceProtocol;
class NowPlayingPopover;
class RoundedClipEffect;

// The pinned card: a fresh card on the dock background captured when it was pinned, clipped to
// the panel corner radius (followed as the setting changes). A right mouse press anywhere on it
// unpins; every other event reaches the card. Pinned to the lock screen the card is read-only.
// [main]
class NowPlayingOverlayContent : public QWidget {
    Q_OBJECT

public:
    // The card's pin menu and right press act on `pinState`, the state that pinned it.
    NowPlayingOverlayContent(NowPlayingPinState& pinState, MediaServiceProtocol* mediaService,
                             NowPlayingPinState::Mode mode, NowPlayingPanelMode panelMode,
                             DockBackgroundConfiguration backgroundConfiguration, NowPlayingCardServices services,
                             QWidget* parent = nullptr);
    ~NowPlayingOverlayContent() override;

    NowPlayingPinState::Mode mode() const { return mode_; }
    NowPlayingPopover& popover() const { return *popover_; }
    const DockBackgroundView& background() const { return *background_; }
    double cornerRadius() const { return cornerRadius_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCornerRadius(double radius);

    const NowPlayingPinState::Mode mode_;
    NowPlayingPinState& pinState_;
    DockBackgroundView* background_;
    NowPlayingPopover* popover_;
    RoundedClipEffect* clip_;
    double cornerRadius_ = 0;
    platform::Subscription radiusWatch_;
};

}  // namespace varomint
