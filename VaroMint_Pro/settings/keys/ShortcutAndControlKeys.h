#pragma once

#include "VaroMint_Pro/dock/interaction/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/menubar/CommandUsageEntry.h"
#include "VaroMint_Pro/menubar/PinnedCommandEntry.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/settings/DirectProfileShortcutTarget.h"
#include "VaroMint_Pro/settings/DrawerAppSortOrder.h"
#include "VaroMint_Pro/settings/KeyboardInitializerModifier.h"
#include "VaroMint_Pro/settings/ModifierKeySide.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/WindowCycleActivationMode.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// Keys of window cycling and the keyboard shortcuts, the quick-action buttons and the
// control-panel drawer, AppSense, diagnostics, the browser profile badge and the menu-bar
// commands. The value types' headers are included because a key type is only named once its
// value type's stored form is known.
namespace varomint::SettingsKeys {

// Window switching and keyboard shortcuts
const SettingsKey<WindowCycleActivationMode>& windowCycleActivationMode();
const SettingsKey<std::uint16_t>& windowCycleConfirmKeyCode();
const SettingsKey<bool>& windowCycleConfirmKeyDisabled();
const SettingsKey<QList<PreviewKeyboardActionBinding>>& previewKeyboardActionBindings();
const SettingsKey<KeyboardInitializerModifier>& keyboardInitializerModifier();
const SettingsKey<QSet<QString>>& keyboardInitializerShortcutOverrides();
const SettingsKey<ModifierKeySide>& modifierKeySide();
const SettingsKey<QList<QString>>& directProfileShortcutProfileIds();
const SettingsKey<DirectProfileShortcutTarget>& directProfileShortcutTarget();
const SettingsKey<bool>& controlPanelDrawerShortcutDisabled();
const SettingsKey<bool>& enableLetterNav();

// Quick actions and control-panel drawer
const SettingsKey<ActionButtonConfiguration>& actionButtonConfiguration();
const SettingsKey<bool>& showActionButtonBackgrounds();
const SettingsKey<double>& actionButtonSpacing();
const SettingsKey<QList<DockItem>>& drawerApps();
const SettingsKey<DrawerAppSortOrder>& drawerAppSortOrder();
const SettingsKey<QList<ControlPanelSection>>& controlPanelSections();

// AppSense
const SettingsKey<bool>& enableAppSense();
const SettingsKey<bool>& enableAppSenseReturn();
const SettingsKey<std::optional<QString>>& appSenseReturnProfileId();
const SettingsKey<bool>& appSenseReturnWaitForLinkedApps();
const SettingsKey<double>& appSenseReturnDelay();

// Diagnostics
const SettingsKey<bool>& debugModeEnabled();

// Browser profile badge
const SettingsKey<bool>& showBrowserProfileBadge();
const SettingsKey<QString>& chromiumBundleId();
const SettingsKey<QString>& chromiumDataPath();

// Menu-bar commands, per bundle identifier
const SettingsKey<QMap<QString, QList<CommandUsageEntry>>>& menuBarCommandUsage();
const SettingsKey<QMap<QString, QList<PinnedCommandEntry>>>& menuBarPinnedCommands();
const SettingsKey<bool>& showCommandMenuTitles();
const SettingsKey<bool>& showCommandShortcuts();

}  // namespace varomint::SettingsKeys
