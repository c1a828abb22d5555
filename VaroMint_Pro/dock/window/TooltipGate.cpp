#include "VaroMint_Pro/dock/window/TooltipGate.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"

namespace varomint {

bool TooltipGate::passes() const {
    if (!enableTooltips) return false;
    if (expansionController && expansionController->hasOpenPopovers()) return false;
    if (expansionController && expansionController->state() == DockExpansionState::superExpanded) return false;
    if (dockNavController && dockNavController->popoverRequestIndex()) return false;
    return !shouldSlideOffscreen && !isContentFaded;
}

TooltipOverlayInputs TooltipGate::overlayInputs() const {
    TooltipOverlayInputs inputs = overlay;
    const bool pass = passes();
    inputs.tooltip = pass ? tooltip : std::nullopt;
    inputs.dismissesWithoutGrace = !pass;
    return inputs;
}

}  // namespace varomint
