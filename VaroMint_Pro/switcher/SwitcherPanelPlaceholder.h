#pragma once

#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"

namespace varomint {

// Stands in for the shared panel until the switcher's panel content can be drawn: nothing is
// shown, so a session still cycles and switches, only without a panel.
class SwitcherPanelPlaceholder final : public SwitcherPanelHost {
public:
    std::optional<QString> currentlyDisplayedID() const override { return std::nullopt; }
    void show(SwitcherPanelRequest) override {}
    void hide(bool, bool) override {}
    std::optional<QRectF> panelFrame() const override { return std::nullopt; }
    std::optional<QRectF> visibleChildPanelsFrame() const override { return std::nullopt; }
    platform::Subscription observeFrameChanges(std::function<void()>) override { return {}; }
};

}  // namespace varomint
