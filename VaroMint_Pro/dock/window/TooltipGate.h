#pragma once

#include "VaroMint_Pro/dock/icons/tooltips/TooltipOverlayInputs.h"

#include <optional>

namespace varomint {

class DockExpansionController;
class DockNavController;

// Stands between the tooltip the dock's icons ask for and the dock's tooltip overlay: the
// tooltip passes only while nothing else owns the dock's attention.
struct TooltipGate {
    std::optional<TooltipData> tooltip;
    TooltipOverlayInputs overlay;  // everything but the tooltip and the grace flag
    bool enableTooltips = true;
    const DockExpansionController* expansionController = nullptr;
    const DockNavController* dockNavController = nullptr;
    bool shouldSlideOffscreen = false;
    bool isContentFaded = false;

    bool passes() const;
    // The overlay's inputs: the tooltip as reported when it passes, else none without grace.
    TooltipOverlayInputs overlayInputs() const;
};

}  // namespace varomint
