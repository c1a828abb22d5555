#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The form of the dock: a floating dock or a taskbar.
enum class DockStyle { floating, taskbar };
VAROMINT_SETTINGS_ENUM(DockStyle, rawValue, floating, taskbar);

}  // namespace varomint
