#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

// Keys the scripting commands read.
namespace varomint::SettingsKeys {

const SettingsKey<bool>& hasCompletedOnboarding();

}  // namespace varomint::SettingsKeys
