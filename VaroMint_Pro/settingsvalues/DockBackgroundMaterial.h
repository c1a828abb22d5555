#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The blur material of the frosted background.
enum class DockBackgroundMaterial { ultraThin, thin, regular, thick, ultraThick };
VAROMINT_SETTINGS_ENUM(DockBackgroundMaterial, rawValue, ultraThin, thin, regular, thick, ultraThick);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockBackgroundMaterial value);

}  // namespace varomint
