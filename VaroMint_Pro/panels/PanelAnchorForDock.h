#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/panels/PanelAnchorPosition.h"

namespace varomint {

// The panel grows from the screen edge its dock lies on.
constexpr PanelAnchorPosition panelAnchorFor(DockPosition position) {
    switch (position) {
        case DockPosition::bottom: return PanelAnchorPosition::bottom;
        case DockPosition::top: return PanelAnchorPosition::top;
        case DockPosition::left: return PanelAnchorPosition::left;
        case DockPosition::right: return PanelAnchorPosition::right;
    }
    return PanelAnchorPosition::bottom;
}

}  // namespace varomint
