#include "VaroMint_Pro/dock/keys/DockKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using BoolByDisplay = QMap<QString, bool>;
using NativeDockPreferenceValues = QMap<QString, QString>;

}  // namespace

VAROMINT_SETTINGS_KEY(nativeDockDisabled, bool, false)
VAROMINT_SETTINGS_KEY(restoreNativeDockOnQuit, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockWasAutohidden, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockRememberedPreferences, NativeDockPreferenceValues)

VAROMINT_SETTINGS_KEY(dockScreenMode, DockScreenMode, DockScreenMode::allScreens)
VAROMINT_SETTINGS_KEY(displayDockEnabledMapping, BoolByDisplay)

VAROMINT_SETTINGS_KEY(directProfileShortcutTarget, DirectProfileShortcutTarget,
                      DirectProfileShortcutTarget::screenUnderMouse)
VAROMINT_SETTINGS_KEY(showCommandMenuTitles, bool, true)
VAROMINT_SETTINGS_KEY(showCommandShortcuts, bool, true)

VAROMINT_SETTINGS_KEY(dockControlsCardBackground, bool, false)

VAROMINT_SETTINGS_KEY(confirmDockItemRemoval, bool, true)

// Every gesture bound to none, so gestures do nothing until an action is chosen.
VAROMINT_SETTINGS_KEY(iconGestureBindings, IconGestureBindings)

VAROMINT_SETTINGS_KEY(dockPreviewKeepOnAppTerminate, bool, false)

}  // namespace varomint::SettingsKeys
