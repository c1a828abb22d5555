#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The order of the applications in the control-panel drawer.
enum class DrawerAppSortOrder { manual, alphabetical };
VAROMINT_SETTINGS_ENUM(DrawerAppSortOrder, rawValue, manual, alphabetical);

}  // namespace varomint
