#pragma once

namespace varomint {

// The padding and row spacing inside panels; filled from "panelSpacing" where a panel is built.
struct PanelSpacingMetrics {
    double spacing = 0;

    bool operator==(const PanelSpacingMetrics&) const = default;
};

}  // namespace varomint
