#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// Which application icon the program shows: the bundle's own, or the "alpha" variant. Settings
// store the raw value.
enum class AppIconSelection { current, alpha };
VAROMINT_SETTINGS_ENUM(AppIconSelection, rawValue, current, alpha);

}  // namespace varomint
