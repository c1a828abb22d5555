#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The order of the windows in a list of previews.
enum class WindowPanelSortOrder { recentlyUsed, creationTime, appName, windowTitle };
VAROMINT_SETTINGS_ENUM(WindowPanelSortOrder, rawValue, recentlyUsed, creationTime, appName, windowTitle);

// The title shown for the case, localized each time it is asked for.
QString displayName(WindowPanelSortOrder value);

}  // namespace varomint
