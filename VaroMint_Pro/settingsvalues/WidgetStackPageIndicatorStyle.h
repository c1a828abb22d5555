#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The page indicator of a widget stack with several widgets.
enum class WidgetStackPageIndicatorStyle { bar, dots, none };
VAROMINT_SETTINGS_ENUM(WidgetStackPageIndicatorStyle, rawValue, bar, dots, none);

}  // namespace varomint
