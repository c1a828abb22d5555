#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using StringList = QList<QString>;
}  // namespace

VAROMINT_SETTINGS_KEY(enableKeyboardShortcuts, bool, true)
VAROMINT_SETTINGS_KEY(enableAltTabWindowSwitcher, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPinnedBundleIds, StringList)
VAROMINT_SETTINGS_KEY(windowSwitcherLimitToFrontmostApp, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherKeepOpenAfterWindowAction, bool, false)

VAROMINT_SETTINGS_KEY_GROUP(Switcher)

}  // namespace varomint::SettingsKeys
