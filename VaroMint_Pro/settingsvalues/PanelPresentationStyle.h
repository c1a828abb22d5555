#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// How a panel is brought on screen and taken off it.
enum class PanelPresentationStyle { scale, fade, slide, instant };
VAROMINT_SETTINGS_ENUM(PanelPresentationStyle, rawValue, scale, fade, slide, instant);

// The title shown for the case, localized each time it is asked for.
QString displayName(PanelPresentationStyle value);

}  // namespace varomint
