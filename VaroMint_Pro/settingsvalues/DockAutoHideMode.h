#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// When the dock hides itself.
enum class DockAutoHideMode { always, windowOverlap };
VAROMINT_SETTINGS_ENUM(DockAutoHideMode, json, always, windowOverlap);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockAutoHideMode value);

// The sentence the general settings page shows under the choice, localized each time.
QString detailText(DockAutoHideMode value);

}  // namespace varomint
