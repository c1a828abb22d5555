#pragma once

#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"

namespace varomint {

// Whether a feedback request of `threshold` plays at the chosen `intensity`: only at or above
// the threshold, and never while feedback is off. The level-change pattern asks for light, the
// alignment patterns for moderate or medium, the generic pattern (showing a panel) for full.
bool hapticFeedbackPlays(HapticIntensity intensity, HapticIntensity threshold);

}  // namespace varomint
