#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What a click on the icon of a running application with windows does.
enum class DockClickAction { minimize, hide, cycleWindows, doNothing };
VAROMINT_SETTINGS_ENUM(DockClickAction, rawValue, minimize, hide, cycleWindows, doNothing);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockClickAction value);

}  // namespace varomint
