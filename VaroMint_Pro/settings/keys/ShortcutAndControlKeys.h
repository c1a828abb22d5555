#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/KeyboardInitializerModifier.h"
#include "VaroMint_Pro/settingsvalues/WindowCycleActivationMode.h"

#include <QString>

#include <optional>

// Keys of window cycling and the keyboard initializer, the quick-action buttons' backgrounds,
// AppSense and diagnostics.
// The value types' headers are included because a key type is only named once its value type's
// stored form is known.
namespace varomint::SettingsKeys {

// Window switching and keyboard shortcuts
const SettingsKey<WindowCycleActivationMode>& windowCycleActivationMode();
const SettingsKey<KeyboardInitializerModifier>& keyboardInitializerModifier();
const SettingsKey<bool>& enableLetterNav();

// Quick actions and control-panel drawer
const SettingsKey<bool>& showActionButtonBackgrounds();

// AppSense
const SettingsKey<bool>& enableAppSense();
const SettingsKey<bool>& enableAppSenseReturn();
const SettingsKey<std::optional<QString>>& appSenseReturnProfileId();
const SettingsKey<bool>& appSenseReturnWaitForLinkedApps();
const SettingsKey<double>& appSenseReturnDelay();

// Diagnostics
const SettingsKey<bool>& debugModeEnabled();

}  // namespace varomint::SettingsKeys
