#include "VaroMint_Pro/ui/HapticThreshold.h"

namespace varomint {

bool hapticFeedbackPlays(HapticIntensity intensity, HapticIntensity threshold) {
    // The cases are declared from weakest to strongest.
    return intensity != HapticIntensity::off && intensity >= threshold;
}

}  // namespace varomint
