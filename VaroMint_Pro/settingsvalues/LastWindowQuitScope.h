#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// To which applications quitting on closing the last window applies.
enum class LastWindowQuitScope { allApps, selectedApps, allAppsExcept };
VAROMINT_SETTINGS_ENUM(LastWindowQuitScope, rawValue, allApps, selectedApps, allAppsExcept);

// The title shown for the case, localized each time it is asked for.
QString displayName(LastWindowQuitScope value);

}  // namespace varomint
