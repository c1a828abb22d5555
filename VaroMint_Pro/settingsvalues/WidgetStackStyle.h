#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The look of widget stacks in the dock.
enum class WidgetStackStyle { card, dot };
VAROMINT_SETTINGS_ENUM(WidgetStackStyle, rawValue, card, dot);

}  // namespace varomint
