#include "VaroMint_Pro/nowplaying/panel/NowPlayingPanelContent.h"

#include "VaroMint_Pro/nowplaying/panel/NowPlayingPopover.h"

#include <QVBoxLayout>

namespace varomint {

NowPlayingPanelContent::NowPlayingPanelContent(MediaServiceProtocol* mediaService, std::function<void()> onDismiss,
                                               NowPlayingPanelMode panelMode, NowPlayingCardServices services,
                                               QWidget* parent)
    : QWidget(parent),
      popover_(new NowPlayingPopover(mediaService, std::move(onDismiss), panelMode, std::move(services), false, this)) {
    // The panel never gives the card the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    popover_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(popover_);
}

NowPlayingPanelContent::~NowPlayingPanelContent() = default;

}  // namespace varomint
