#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// When the window switcher shows its panel of previews.
enum class WindowSwitcherPreviewTiming { fastTap, immediate };
VAROMINT_SETTINGS_ENUM(WindowSwitcherPreviewTiming, rawValue, fastTap, immediate);

// The title shown for the case, localized each time it is asked for.
QString displayName(WindowSwitcherPreviewTiming value);

}  // namespace varomint
