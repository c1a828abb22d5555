#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The appearance forced on the whole application.
enum class AppColorSchemeOverride { system, light, dark };
VAROMINT_SETTINGS_ENUM(AppColorSchemeOverride, rawValue, system, light, dark);

}  // namespace varomint
