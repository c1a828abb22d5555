#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using StringList = QList<QString>;
using KeyCode = std::uint16_t;
}  // namespace

VAROMINT_SETTINGS_KEY(enableKeyboardShortcuts, bool, true)
VAROMINT_SETTINGS_KEY(enableAltTabWindowSwitcher, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewTiming, WindowSwitcherPreviewTiming, WindowSwitcherPreviewTiming::fastTap)

VAROMINT_SETTINGS_KEY(windowSwitcherSortOrder, WindowPanelSortOrder, WindowPanelSortOrder::recentlyUsed)
VAROMINT_SETTINGS_KEY(windowSwitcherSortReversed, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPinnedBundleIds, StringList)

VAROMINT_SETTINGS_KEY(windowSwitcherCurrentSpaceOnly, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherCurrentMonitorOnly, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherIncludeHiddenWindows, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherShowMinimizedHiddenLabels, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherShowWindowlessApps, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherShowLastFocused, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherIgnoreSingleWindowApps, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherLimitToFrontmostApp, bool, false)

VAROMINT_SETTINGS_KEY(windowSwitcherStartOnSecondWindow, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherEnableMouseHoverSelection, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherKeepOpenAfterWindowAction, bool, false)

VAROMINT_SETTINGS_KEY(windowSwitcherSearchEnabled, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherSearchFuzziness, qint64, 3)
// The slash key of the ANSI layout.
VAROMINT_SETTINGS_KEY(windowSwitcherSearchTriggerKey, KeyCode, 44)
VAROMINT_SETTINGS_KEY(windowSwitcherFocusSearchOnOpen, bool, false)

VAROMINT_SETTINGS_KEY(windowSwitcherPlacementStrategy, PreviewPanelPlacementStrategy,
                      PreviewPanelPlacementStrategy::screenWithMouse)
VAROMINT_SETTINGS_KEY(windowSwitcherPinnedScreenIdentifier, QString)
VAROMINT_SETTINGS_KEY(windowSwitcherHorizontalOffsetPercent, double, 0.0)
VAROMINT_SETTINGS_KEY(windowSwitcherVerticalOffsetPercent, double, 0.0)
VAROMINT_SETTINGS_KEY(windowSwitcherAnchorToTop, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherScrollDirection, PreviewPanelScrollDirection, PreviewPanelScrollDirection::vertical)
// 0 means automatic.
VAROMINT_SETTINGS_KEY(windowSwitcherMaxGridTracks, qint64, 8)
VAROMINT_SETTINGS_KEY(windowSwitcherIgnoreScreenLimit, bool, false)

VAROMINT_SETTINGS_KEY_GROUP(Switcher)

}  // namespace varomint::SettingsKeys
