#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include "Platform/screens/Screen.h"

#include <optional>

namespace varomint {

class DockMagnificationState;
class MagnificationCoordinator;

// What the dock's tooltip overlay is built with.
struct TooltipOverlayInputs {
    std::optional<TooltipData> tooltip;
    DockPosition dockPosition = DockPosition::bottom;
    DockStyle dockStyle = DockStyle::floating;
    std::optional<platform::Screen> screen;
    double textSize = 11;
    double dockEdgePadding = 4;
    DockBackgroundConfiguration backgroundConfiguration;
    const DockMagnificationState* magnificationState = nullptr;
    const MagnificationCoordinator* magnificationCoordinator = nullptr;
    bool dismissesWithoutGrace = false;

    bool operator==(const TooltipOverlayInputs&) const = default;
};

}  // namespace varomint
