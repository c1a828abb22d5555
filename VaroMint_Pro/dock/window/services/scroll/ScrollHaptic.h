#pragma once

#include "VaroMint_Pro/settings/HapticIntensity.h"

namespace varomint {

// Plays the trackpad's feedback when the chosen intensity reaches `threshold`.
void playScrollHaptic(HapticIntensity threshold);

}  // namespace varomint
