#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using KeyCode = std::uint16_t;
}  // namespace

VAROMINT_SETTINGS_KEY(windowSwitcherPreviewTiming, WindowSwitcherPreviewTiming, WindowSwitcherPreviewTiming::fastTap)

VAROMINT_SETTINGS_KEY(windowSwitcherStartOnSecondWindow, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherEnableMouseHoverSelection, bool, true)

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

}  // namespace varomint::SettingsKeys
