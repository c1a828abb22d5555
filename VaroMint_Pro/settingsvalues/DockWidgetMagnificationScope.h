#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// In which dock styles widgets magnify with the icons.
enum class DockWidgetMagnificationScope { allStyles, floatingOnly, taskbarOnly };
VAROMINT_SETTINGS_ENUM(DockWidgetMagnificationScope, rawValue, allStyles, floatingOnly, taskbarOnly);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockWidgetMagnificationScope value);

}  // namespace varomint
