#pragma once

#include "VaroMint_Pro/settings/PreviewPanelPlacementStrategy.h"
#include "VaroMint_Pro/settings/PreviewPanelScrollDirection.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/WindowPanelSortOrder.h"
#include "VaroMint_Pro/settings/WindowSwitcherPreviewTiming.h"

#include <QList>
#include <QString>

#include <cstdint>

// Keys of the keyboard shortcuts' master switch and of the keyboard window switcher: timing,
// order, pinned applications, filters, session behaviour, search, placement and grid layout.
namespace varomint::SettingsKeys {

// Keyboard and switcher switches
const SettingsKey<bool>& enableKeyboardShortcuts();
const SettingsKey<bool>& enableAltTabWindowSwitcher();
const SettingsKey<WindowSwitcherPreviewTiming>& windowSwitcherPreviewTiming();

// Order and pinned applications
const SettingsKey<WindowPanelSortOrder>& windowSwitcherSortOrder();
const SettingsKey<bool>& windowSwitcherSortReversed();
const SettingsKey<QList<QString>>& windowSwitcherPinnedBundleIds();

// Filters
const SettingsKey<bool>& windowSwitcherCurrentSpaceOnly();
const SettingsKey<bool>& windowSwitcherCurrentMonitorOnly();
const SettingsKey<bool>& windowSwitcherIncludeHiddenWindows();
const SettingsKey<bool>& windowSwitcherShowMinimizedHiddenLabels();
const SettingsKey<bool>& windowSwitcherShowWindowlessApps();
const SettingsKey<bool>& windowSwitcherShowLastFocused();
const SettingsKey<bool>& windowSwitcherIgnoreSingleWindowApps();
const SettingsKey<bool>& windowSwitcherLimitToFrontmostApp();

// Session behaviour
const SettingsKey<bool>& windowSwitcherStartOnSecondWindow();
const SettingsKey<bool>& windowSwitcherEnableMouseHoverSelection();
const SettingsKey<bool>& windowSwitcherKeepOpenAfterWindowAction();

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
const SettingsKey<PreviewPanelScrollDirection>& windowSwitcherScrollDirection();
const SettingsKey<qint64>& windowSwitcherMaxGridTracks();
const SettingsKey<bool>& windowSwitcherIgnoreScreenLimit();

}  // namespace varomint::SettingsKeys
