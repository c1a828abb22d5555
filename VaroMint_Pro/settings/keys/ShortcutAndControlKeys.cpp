#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using OptionalString = std::optional<QString>;
constexpr double kDefaultAppSenseReturnDelay = 3.0;
}  // namespace

VAROMINT_SETTINGS_KEY(windowCycleActivationMode, WindowCycleActivationMode, WindowCycleActivationMode::onKeyRelease)
VAROMINT_SETTINGS_KEY(keyboardInitializerModifier, KeyboardInitializerModifier, KeyboardInitializerModifier::option)
VAROMINT_SETTINGS_KEY(enableLetterNav, bool, false)
VAROMINT_SETTINGS_KEY(showActionButtonBackgrounds, bool, true)

VAROMINT_SETTINGS_KEY(enableAppSense, bool, false)
VAROMINT_SETTINGS_KEY(enableAppSenseReturn, bool, false)
VAROMINT_SETTINGS_KEY(appSenseReturnProfileId, OptionalString)
VAROMINT_SETTINGS_KEY(appSenseReturnWaitForLinkedApps, bool, false)
VAROMINT_SETTINGS_KEY(appSenseReturnDelay, double, kDefaultAppSenseReturnDelay)

VAROMINT_SETTINGS_KEY(debugModeEnabled, bool, false)

VAROMINT_SETTINGS_KEY_GROUP(ShortcutAndControl)

}  // namespace varomint::SettingsKeys
