#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The fill of a widget card's background.
enum class WidgetCardBackgroundFill { standard, solidColor, image };
VAROMINT_SETTINGS_ENUM(WidgetCardBackgroundFill, rawValue, standard, solidColor, image);

}  // namespace varomint
