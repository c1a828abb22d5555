#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using StringSet = QSet<QString>;

}  // namespace

VAROMINT_SETTINGS_KEY(showAppLessMinimizedWindows, bool, true)
VAROMINT_SETTINGS_KEY(runningAppSortOrder, RunningAppSortOrder, RunningAppSortOrder::processStartTime)
VAROMINT_SETTINGS_KEY(hiddenRunningApps, StringSet)
VAROMINT_SETTINGS_KEY(accessibilityExcludedApps, StringSet)
VAROMINT_SETTINGS_KEY(ungroupedWindowApps, StringSet)

VAROMINT_SETTINGS_KEY(enableFileTray, bool, true)
VAROMINT_SETTINGS_KEY(marketplaceWidgetGeneration, qint64, 0)
VAROMINT_SETTINGS_KEY(marketplaceWidgetIdsWithUpdates, StringSet)

VAROMINT_SETTINGS_KEY_GROUP(DockContent)

}  // namespace varomint::SettingsKeys
