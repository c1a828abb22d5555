#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The action taken in place of the click action when the application has a single window.
enum class SingleWindowFallback { doNothing, minimize, hide };
VAROMINT_SETTINGS_ENUM(SingleWindowFallback, rawValue, doNothing, minimize, hide);

// The title shown for the case, localized each time it is asked for.
QString displayName(SingleWindowFallback value);

}  // namespace varomint
