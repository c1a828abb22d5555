#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Whether the dock is shown on the main display only or on every display. Stored in settings as
// the JSON text of its raw value.
enum class DockScreenMode { mainScreen, allScreens };
VAROMINT_SETTINGS_ENUM(DockScreenMode, json, mainScreen, allScreens);

// Localized name for the settings.
QString displayName(DockScreenMode mode);

}  // namespace varomint
