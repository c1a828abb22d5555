#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Which dock a direct profile shortcut switches: the one under the pointer, or those of all
// displays.
enum class DirectProfileShortcutTarget { screenUnderMouse, allDisplays };
VAROMINT_SETTINGS_ENUM(DirectProfileShortcutTarget, rawValue, screenUnderMouse, allDisplays);

// The title shown for the case, localized each time it is asked for.
QString displayName(DirectProfileShortcutTarget value);

}  // namespace varomint
