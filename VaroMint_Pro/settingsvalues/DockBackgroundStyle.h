#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The kind of background drawn behind the dock, and behind panels.
enum class DockBackgroundStyle { liquidGlass, frostedMaterial, solidColor, clear };
VAROMINT_SETTINGS_ENUM(DockBackgroundStyle, rawValue, liquidGlass, frostedMaterial, solidColor, clear);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockBackgroundStyle value);

}  // namespace varomint
