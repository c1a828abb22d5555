#include "VaroMint_Pro/nowplaying/panel/NowPlayingOverlayContent.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"
#include "VaroMint_Pro/panels/RoundedClipEffect.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/RightClickOverlay.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

#include <QPointer>
#include <QVBoxLayout>

namespace varomint {

NowPlayingOverlayContent::NowPlayingOverlayContent(NowPlayingPinState& pinState, MediaServiceProtocol* mediaService,
                                                   NowPlayingPinState::Mode mode,
                                                   NowPlayingPanelMode panelMode,
                                                   DockBackgroundConfiguration backgroundConfiguration,
                                                   NowPlayingCardServices services, QWidget* parent)
    : QWidget(parent),
      mode_(mode),
      pinState_(pinState),
      background_(new DockBackgroundView(0, backgroundConfiguration, DockBackgroundSurface::panel, std::nullopt, this)),
      clip_(new RoundedClipEffect(0, this)) {
    services.pinState = &pinState_;
    QPointer<NowPlayingPinState> pins(&pinState_);
    const bool readOnly = mode == NowPlayingPinState::Mode::lockScreen;
    popover_ = new NowPlayingPopover(
        mediaService,
        [pins] {
            if (pins) pins->unpin();
        },
        panelMode, services, readOnly, this);
    popover_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(popover_);
    background_->lower();
    setAttribute(Qt::WA_TranslucentBackground);
    setGraphicsEffect(clip_);
    // Read at every change: the corners follow the setting at once.
    const Defaults& defaults = Defaults::standard();
    setCornerRadius(defaults.get(SettingsKeys::panelCornerRadius()));
    radiusWatch_ = defaults.observe(SettingsKeys::panelCornerRadius(), {.initial = false},
                                    [this](const auto& change) { setCornerRadius(change.newValue); });
    // A right press anywhere unpins instead of opening the card's menu. Unpinning deletes this
    // card with its window: not while the press is being delivered.
    new RightClickOverlay(
        [pins] {
            platform::Platform::current().executor().main().post([pins] {
                if (pins) pins->unpin();
            });
        },
        this);
}

NowPlayingOverlayContent::~NowPlayingOverlayContent() { radiusWatch_.cancel(); }

QSize NowPlayingOverlayContent::sizeHint() const { return popover_->sizeHint(); }

void NowPlayingOverlayContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    background_->setGeometry(rect());
    // The overlay window was sized to the card when it showed; opening the lyrics grows the
    // card, and the window it alone fills grows with it.
    QWidget* host = parentWidget();
    if (host && host->isWindow() && host->size() != size()) host->resize(size());
}

void NowPlayingOverlayContent::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    background_->setCornerRadius(radius);
    clip_->setRadius(radius);
}

}  // namespace varomint
