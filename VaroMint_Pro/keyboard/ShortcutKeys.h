#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/ModifierKeySide.h"

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

// Keys of the keyboard shortcuts: window-cycle confirmation, modifier side, initializer
// overrides and the direct profile shortcuts.
namespace varomint::SettingsKeys {

// Window switching and keyboard shortcuts
const SettingsKey<std::uint16_t>& windowCycleConfirmKeyCode();
const SettingsKey<bool>& windowCycleConfirmKeyDisabled();
const SettingsKey<QSet<QString>>& keyboardInitializerShortcutOverrides();
const SettingsKey<ModifierKeySide>& modifierKeySide();
const SettingsKey<QList<QString>>& directProfileShortcutProfileIds();
const SettingsKey<bool>& controlPanelDrawerShortcutDisabled();

}  // namespace varomint::SettingsKeys
