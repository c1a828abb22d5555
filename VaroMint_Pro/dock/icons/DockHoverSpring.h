#pragma once

#include "VaroMint_Pro/ui/background/DockCardBackground.h"

namespace varomint {

// The spring every hover-driven change of a dock tile eases on (the card's own hover spring),
// scaled by the global animation speed where it starts.
inline constexpr SpringCurve kDockHoverSpring = DockCardBackground::kHoverSpring;

}  // namespace varomint
