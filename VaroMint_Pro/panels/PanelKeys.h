#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/AppColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PanelPresentationStyle.h"

// Keys of the shared panel's presentation and colour schemes.
namespace varomint::SettingsKeys {

const SettingsKey<AppColorSchemeOverride>& appColorScheme();
const SettingsKey<PanelColorSchemeOverride>& panelColorScheme();
const SettingsKey<double>& panelPresentationSpeed();
const SettingsKey<PanelPresentationStyle>& panelPresentationStyle();

}  // namespace varomint::SettingsKeys
