#include "VaroMint_Pro/settings/SettingsKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

// debugModeEnabled is defined with the diagnostics keys, in keys/ShortcutAndControlKeys.cpp.

}  // namespace varomint::SettingsKeys
