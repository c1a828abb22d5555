#pragma once

#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/settingsvalues/IconGestureBindings.h"

#include <QMap>
#include <QString>

// Keys only the dock reads: the system Dock's hand-over, the displays the dock shows on, tile
// gestures, confirmations and the command menus of its panels.
namespace varomint::SettingsKeys {

// System Dock
const SettingsKey<bool>& nativeDockDisabled();
const SettingsKey<bool>& restoreNativeDockOnQuit();
const SettingsKey<bool>& nativeDockWasAutohidden();
// The system Dock's own "autohide", "autohide-delay" and "no-bouncing" as the defaults tool read
// them before the program hid the Dock ("" for one that was not set); empty while the Dock is
// not hidden by the program.
const SettingsKey<QMap<QString, QString>>& nativeDockRememberedPreferences();

// Displays, edges, profiles and style. The per-display maps are keyed by a display's stable
// identifier; a display without an entry follows the global key.
const SettingsKey<DockScreenMode>& dockScreenMode();
const SettingsKey<QMap<QString, bool>>& displayDockEnabledMapping();

// Window switching and keyboard shortcuts
const SettingsKey<DirectProfileShortcutTarget>& directProfileShortcutTarget();

// Menu-bar commands, per bundle identifier
const SettingsKey<bool>& showCommandMenuTitles();
const SettingsKey<bool>& showCommandShortcuts();

// Profile button and dock controls
const SettingsKey<bool>& dockControlsCardBackground();

// Drops, confirmations and the Trash
const SettingsKey<bool>& confirmDockItemRemoval();

// Icon gestures
const SettingsKey<IconGestureBindings>& iconGestureBindings();

// Dock preview filters and behaviour
const SettingsKey<bool>& dockPreviewKeepOnAppTerminate();

}  // namespace varomint::SettingsKeys
