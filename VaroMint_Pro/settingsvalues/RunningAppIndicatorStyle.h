#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// How the icon of a running application is marked: not at all, by a dot or by a card.
enum class RunningAppIndicatorStyle { none, dot, card };
VAROMINT_SETTINGS_ENUM(RunningAppIndicatorStyle, rawValue, none, dot, card);

}  // namespace varomint
