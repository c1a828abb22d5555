#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Which physical modifier keys count: both sides, the left only or the right only.
enum class ModifierKeySide { both, leftOnly, rightOnly };
VAROMINT_SETTINGS_ENUM(ModifierKeySide, rawValue, both, leftOnly, rightOnly);

// The title shown for the case, localized each time it is asked for.
QString displayName(ModifierKeySide value);

}  // namespace varomint
