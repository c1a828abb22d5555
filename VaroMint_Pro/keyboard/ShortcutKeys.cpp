#include "VaroMint_Pro/keyboard/ShortcutKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using KeyCode = std::uint16_t;
using StringList = QList<QString>;
using StringSet = QSet<QString>;

// Virtual key code of Return.
constexpr KeyCode kReturnKeyCode = 36;
}  // namespace

VAROMINT_SETTINGS_KEY(windowCycleConfirmKeyCode, KeyCode, kReturnKeyCode)
VAROMINT_SETTINGS_KEY(windowCycleConfirmKeyDisabled, bool, false)
VAROMINT_SETTINGS_KEY(keyboardInitializerShortcutOverrides, StringSet)
VAROMINT_SETTINGS_KEY(modifierKeySide, ModifierKeySide, ModifierKeySide::both)
VAROMINT_SETTINGS_KEY(directProfileShortcutProfileIds, StringList)
VAROMINT_SETTINGS_KEY(controlPanelDrawerShortcutDisabled, bool, false)

}  // namespace varomint::SettingsKeys
