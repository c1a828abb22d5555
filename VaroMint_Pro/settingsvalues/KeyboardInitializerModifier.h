#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The modifier key of the window switcher's initializer shortcut.
enum class KeyboardInitializerModifier { option, control, command, shift };
VAROMINT_SETTINGS_ENUM(KeyboardInitializerModifier, rawValue, option, control, command, shift);

// The title shown for the case, localized each time it is asked for.
QString displayName(KeyboardInitializerModifier value);

}  // namespace varomint
