#pragma once

#include "VaroMint_Pro/dock/interaction/AnchorPref.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

namespace varomint {

// The tag under which dock tiles publish their tooltip.
struct TooltipAnchorKey {
    using Value = TooltipData;
};

using TooltipAnchorPref = AnchorPref<TooltipAnchorKey>;

}  // namespace varomint
