#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The strength of haptic feedback (moderate comes before medium).
enum class HapticIntensity { off, light, moderate, medium, full };
VAROMINT_SETTINGS_ENUM(HapticIntensity, rawValue, off, light, moderate, medium, full);

// The title shown for the case, localized each time it is asked for.
QString displayName(HapticIntensity value);

}  // namespace varomint
