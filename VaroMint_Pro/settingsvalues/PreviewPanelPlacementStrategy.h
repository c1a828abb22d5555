#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// On which screen the window switcher's panel is placed.
enum class PreviewPanelPlacementStrategy { screenWithMouse, screenWithLastActiveWindow, pinnedToScreen };
VAROMINT_SETTINGS_ENUM(PreviewPanelPlacementStrategy, rawValue, screenWithMouse, screenWithLastActiveWindow,
                       pinnedToScreen);

// The title shown for the case, localized each time it is asked for.
QString displayName(PreviewPanelPlacementStrategy value);

}  // namespace varomint
