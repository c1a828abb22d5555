#pragma once

#include "VaroMint_Pro/settingsvalues/CodableColor.h"

#include <optional>

namespace varomint {

// How panel rows and sections draw their text; filled from "panelTextScale" and
// "panelTextColor" where a panel is built.
struct PanelTextStyle {
    double scale = 1;
    // None: the system text colour.
    std::optional<CodableColor> color{};

    bool operator==(const PanelTextStyle&) const = default;
};

}  // namespace varomint
