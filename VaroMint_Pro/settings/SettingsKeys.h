#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

// The settings catalogue: one process-wide key per setting, named exactly like the entry it
// stores. Each is created on its first call, once per process (thread-safe), and never
// destroyed. Declare a key here and define it in SettingsKeys.cpp with VAROMINT_SETTINGS_KEY.
namespace varomint::SettingsKeys {

const SettingsKey<bool>& debugModeEnabled();

}  // namespace varomint::SettingsKeys
