#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using KeyCode = std::uint16_t;
using StringList = QList<QString>;
using StringSet = QSet<QString>;
using OptionalString = std::optional<QString>;
using KeyboardActionBindings = QList<PreviewKeyboardActionBinding>;
using DockItems = QList<DockItem>;
using ControlPanelSections = QList<ControlPanelSection>;
using CommandUsageMap = QMap<QString, QList<CommandUsageEntry>>;
using PinnedCommandMap = QMap<QString, QList<PinnedCommandEntry>>;

// Virtual key code of Return.
constexpr KeyCode kReturnKeyCode = 36;
constexpr double kDefaultActionButtonSpacing = 2.0;
constexpr double kDefaultAppSenseReturnDelay = 3.0;
}  // namespace

VAROMINT_SETTINGS_KEY(windowCycleActivationMode, WindowCycleActivationMode, WindowCycleActivationMode::onKeyRelease)
VAROMINT_SETTINGS_KEY(windowCycleConfirmKeyCode, KeyCode, kReturnKeyCode)
VAROMINT_SETTINGS_KEY(windowCycleConfirmKeyDisabled, bool, false)
VAROMINT_SETTINGS_KEY(previewKeyboardActionBindings, KeyboardActionBindings, PreviewKeyboardActionBinding::defaults())
VAROMINT_SETTINGS_KEY(keyboardInitializerModifier, KeyboardInitializerModifier, KeyboardInitializerModifier::option)
VAROMINT_SETTINGS_KEY(keyboardInitializerShortcutOverrides, StringSet)
VAROMINT_SETTINGS_KEY(modifierKeySide, ModifierKeySide, ModifierKeySide::both)
VAROMINT_SETTINGS_KEY(directProfileShortcutProfileIds, StringList)
VAROMINT_SETTINGS_KEY(directProfileShortcutTarget, DirectProfileShortcutTarget,
                      DirectProfileShortcutTarget::screenUnderMouse)
VAROMINT_SETTINGS_KEY(controlPanelDrawerShortcutDisabled, bool, false)
VAROMINT_SETTINGS_KEY(enableLetterNav, bool, false)

// The default's button ids are new UUIDs, made once per process.
VAROMINT_SETTINGS_KEY(actionButtonConfiguration, ActionButtonConfiguration,
                      ActionButtonConfiguration::defaultConfiguration())
VAROMINT_SETTINGS_KEY(showActionButtonBackgrounds, bool, true)
VAROMINT_SETTINGS_KEY(actionButtonSpacing, double, kDefaultActionButtonSpacing)
VAROMINT_SETTINGS_KEY(drawerApps, DockItems)
VAROMINT_SETTINGS_KEY(drawerAppSortOrder, DrawerAppSortOrder, DrawerAppSortOrder::alphabetical)
VAROMINT_SETTINGS_KEY(controlPanelSections, ControlPanelSections, ControlPanelSection::defaultSections())

VAROMINT_SETTINGS_KEY(enableAppSense, bool, false)
VAROMINT_SETTINGS_KEY(enableAppSenseReturn, bool, false)
VAROMINT_SETTINGS_KEY(appSenseReturnProfileId, OptionalString)
VAROMINT_SETTINGS_KEY(appSenseReturnWaitForLinkedApps, bool, false)
VAROMINT_SETTINGS_KEY(appSenseReturnDelay, double, kDefaultAppSenseReturnDelay)

VAROMINT_SETTINGS_KEY(debugModeEnabled, bool, false)

VAROMINT_SETTINGS_KEY(showBrowserProfileBadge, bool, false)
VAROMINT_SETTINGS_KEY(chromiumBundleId, QString, QStringLiteral("com.google.Chrome"))
VAROMINT_SETTINGS_KEY(chromiumDataPath, QString)

VAROMINT_SETTINGS_KEY(menuBarCommandUsage, CommandUsageMap)
VAROMINT_SETTINGS_KEY(menuBarPinnedCommands, PinnedCommandMap)
VAROMINT_SETTINGS_KEY(showCommandMenuTitles, bool, true)
VAROMINT_SETTINGS_KEY(showCommandShortcuts, bool, true)

VAROMINT_SETTINGS_KEY_GROUP(ShortcutAndControl)

}  // namespace varomint::SettingsKeys
