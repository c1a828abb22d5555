#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// Where the file tray's share action sends files: AirDrop or a chosen application.
enum class FileTrayShareTarget { airDrop, customApp };
VAROMINT_SETTINGS_ENUM(FileTrayShareTarget, rawValue, airDrop, customApp);

}  // namespace varomint
