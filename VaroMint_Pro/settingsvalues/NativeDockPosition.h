#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The edges the system Dock can stand on. The raw values are exactly the values of the system
// Dock's "orientation" preference; settings store the raw value.
enum class NativeDockPosition { bottom, left, right };
VAROMINT_SETTINGS_ENUM(NativeDockPosition, rawValue, bottom, left, right);

}  // namespace varomint
