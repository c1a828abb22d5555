#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/AppIconSelection.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"

#include <optional>

// Keys the view kit reads: the custom accent colour and the program's icon.
namespace varomint::SettingsKeys {

const SettingsKey<std::optional<CodableColor>>& customAccentColor();
const SettingsKey<AppIconSelection>& appIconSelection();

}  // namespace varomint::SettingsKeys
