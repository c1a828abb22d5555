#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelPlacementStrategy.h"
#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"

#include <QString>

#include <cstdint>

// Keys of the window switcher's session, search and placement.
namespace varomint::SettingsKeys {

// Keyboard and switcher switches
const SettingsKey<WindowSwitcherPreviewTiming>& windowSwitcherPreviewTiming();

// Session behaviour
const SettingsKey<bool>& windowSwitcherStartOnSecondWindow();
const SettingsKey<bool>& windowSwitcherEnableMouseHoverSelection();

// Search
const SettingsKey<bool>& windowSwitcherSearchEnabled();
const SettingsKey<qint64>& windowSwitcherSearchFuzziness();
const SettingsKey<std::uint16_t>& windowSwitcherSearchTriggerKey();
const SettingsKey<bool>& windowSwitcherFocusSearchOnOpen();

// Placement and layout
const SettingsKey<PreviewPanelPlacementStrategy>& windowSwitcherPlacementStrategy();
const SettingsKey<QString>& windowSwitcherPinnedScreenIdentifier();
const SettingsKey<double>& windowSwitcherHorizontalOffsetPercent();
const SettingsKey<double>& windowSwitcherVerticalOffsetPercent();
const SettingsKey<bool>& windowSwitcherAnchorToTop();

}  // namespace varomint::SettingsKeys
