#include "VaroMint_Pro/scripting/ScriptingKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(hasCompletedOnboarding, bool, false)

}  // namespace varomint::SettingsKeys
