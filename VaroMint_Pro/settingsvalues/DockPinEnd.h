#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Which end of its screen edge the dock is pinned to when pinning is on.
enum class DockPinEnd { header, footer };
VAROMINT_SETTINGS_ENUM(DockPinEnd, rawValue, header, footer);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockPinEnd value);

}  // namespace varomint
