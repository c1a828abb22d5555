#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"

#include <QList>

// Keys of the window preview panels that the dock and the switcher read too: the panel background,
// process stats and the dock preview's window controls.
// The value types' headers are included because a key type is only named once its value type's
// stored form is known.
namespace varomint::SettingsKeys {

// Shared by all preview panels
const SettingsKey<bool>& previewShowPanelBackground();

// Dock preview behaviour
const SettingsKey<bool>& previewShowProcessStats();

// Window controls and titles: dock preview, then switcher
const SettingsKey<QList<PreviewAction>>& previewEnabledActionOrder();
const SettingsKey<bool>& previewMonochromeButtons();
const SettingsKey<double>& previewButtonSize();

}  // namespace varomint::SettingsKeys
