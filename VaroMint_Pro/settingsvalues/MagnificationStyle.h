#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// How icons grow under the pointer.
enum class MagnificationStyle { scale, wave, bounce };
VAROMINT_SETTINGS_ENUM(MagnificationStyle, rawValue, scale, wave, bounce);

}  // namespace varomint
