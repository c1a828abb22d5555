#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// When the window selected in the window switcher is activated: on release of the trigger modifier
// or on the confirm key.
enum class WindowCycleActivationMode { onKeyRelease, onConfirmation };
VAROMINT_SETTINGS_ENUM(WindowCycleActivationMode, rawValue, onKeyRelease, onConfirmation);

}  // namespace varomint
