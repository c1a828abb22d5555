#pragma once

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"
#include "VaroMint_Pro/settingsvalues/DockWidgetMagnificationScope.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"
#include "VaroMint_Pro/settingsvalues/WidgetCardBackgroundFill.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackPageIndicatorStyle.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackStyle.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// Keys the dock's settings snapshot reads: its size, anchoring, indicators, cards and widget
// stacks, running applications and special tiles, magnification, clicks and hover, with the
// profiles, quick-action buttons and drawer applications whose stored values are built on dock
// items. The value types' headers are included because a key type is only named once its value
// type's stored form is known.
namespace varomint::SettingsKeys {

// Dock size and spacing
const SettingsKey<bool>& forceIdealIconSize();
const SettingsKey<double>& dockAdornmentTextSize();
const SettingsKey<double>& dockScreenMargin();
const SettingsKey<double>& iconInsetPadding();
const SettingsKey<double>& iconSpacing();
const SettingsKey<double>& iconRowOuterPadding();
const SettingsKey<double>& widgetGap();

// Anchoring
const SettingsKey<bool>& dockPinEnabled();
const SettingsKey<DockPinEnd>& dockPinEnd();
const SettingsKey<double>& dockPinOffset();
const SettingsKey<QMap<QString, double>>& displayDockPinOffsetMapping();

// Profile button and dock controls
const SettingsKey<bool>& showProfileButton();
const SettingsKey<bool>& showProfileButtonDots();
const SettingsKey<bool>& profileButtonIconStyling();
const SettingsKey<bool>& sizeBarsInsideDockContainer();

// Running-application indicators and icon cards
const SettingsKey<RunningAppIndicatorStyle>& runningAppIndicatorStyle();
const SettingsKey<bool>& enhancedRunningIndicators();
const SettingsKey<bool>& showSingleWindowDot();
const SettingsKey<bool>& focusedAppHandleBar();
const SettingsKey<bool>& tintIconCardsWithAppColors();
const SettingsKey<bool>& dimMinimizedIcons();
const SettingsKey<double>& minimizedIconDimOpacity();

// Widget cards
const SettingsKey<WidgetCardBackgroundFill>& widgetCardBackgroundFill();
const SettingsKey<double>& widgetCardBackgroundOpacity();
const SettingsKey<bool>& widgetCardGlimmerEnabled();
const SettingsKey<CodableColor>& widgetCardBackgroundColor();
const SettingsKey<std::optional<QString>>& widgetCardBackgroundImagePath();
const SettingsKey<double>& widgetCardBackgroundImageScale();
const SettingsKey<double>& widgetCardCustomBackgroundOpacity();

// Running applications and special tiles
const SettingsKey<bool>& showRunningApps();
const SettingsKey<QSet<QString>>& runningAppsExcludedProfileIds();
const SettingsKey<bool>& showWindowlessRunningApps();
const SettingsKey<bool>& surfaceAllMinimizedWindows();
const SettingsKey<bool>& showGroupedAppsWhenRunning();
const SettingsKey<bool>& sortOpenAppGroupMembersFirst();
const SettingsKey<bool>& ungroupedWindowTitleLabels();
const SettingsKey<bool>& showDockSeparators();
const SettingsKey<bool>& enableHandoff();
const SettingsKey<bool>& expandFolderContents();

// Drops, confirmations and the Trash
const SettingsKey<DockExternalDropBehavior>& dockExternalDropBehavior();
const SettingsKey<bool>& trashClickShowsMenu();

// The shelf: file tray and footer zone
const SettingsKey<bool>& enableScrollToOpenFileTray();
const SettingsKey<bool>& fileTrayShowBackgrounds();

// Widgets and the widget marketplace
const SettingsKey<bool>& showWidgets();
const SettingsKey<bool>& showDockEndTrash();
const SettingsKey<bool>& showSeparatorAfterLeadingWidgets();
const SettingsKey<bool>& showSeparatorBeforeTrailingWidgets();
const SettingsKey<WidgetStackStyle>& widgetStackStyle();
const SettingsKey<WidgetStackPageIndicatorStyle>& widgetStackPageIndicatorStyle();
const SettingsKey<double>& widgetAutoReturnDelay();
const SettingsKey<QList<WidgetStackConfig>>& widgetStackLibrary();

// Magnification
const SettingsKey<double>& magnificationDistance();
const SettingsKey<MagnificationStyle>& magnificationStyle();
const SettingsKey<bool>& keepMagnificationWithPanels();
const SettingsKey<DockWidgetMagnificationScope>& widgetMagnificationScope();
const SettingsKey<bool>& magnifyDockControls();

// Clicks and previews
const SettingsKey<DockClickAction>& dockClickAction();
const SettingsKey<SingleWindowFallback>& singleWindowFallback();

// Hover and long press
const SettingsKey<bool>& hoverToActivate();
const SettingsKey<QSet<QString>>& hoverActivateExcludedCategories();
const SettingsKey<bool>& controlPanelHoverToActivate();
const SettingsKey<bool>& instantHoverWhenPanelOpen();

// Haptic feedback
const SettingsKey<bool>& enableHoverHaptic();

// Icon gestures
const SettingsKey<bool>& enableIconGestures();

// Onboarding, status-bar item and settings window
const SettingsKey<bool>& showSettingsIconInDock();
const SettingsKey<bool>& settingsWindowVisible();

// Auto-hide and panels
const SettingsKey<bool>& autoHideRevealOnlyInDockArea();
const SettingsKey<bool>& autoHideRevealInMissionControl();
const SettingsKey<double>& autoHideShowDelay();
const SettingsKey<double>& autoHideAnimationDuration();

// Full screen and overlap avoidance
const SettingsKey<bool>& hideInFullscreen();

// Displays, edges, profiles and style. The per-display maps are keyed by a display's stable
// identifier; a display without an entry follows the global key.
const SettingsKey<QList<DockProfile>>& dockProfiles();
const SettingsKey<QString>& activeProfileId();

// Folders
const SettingsKey<bool>& enableFolderFanOut();
const SettingsKey<bool>& folderClickShowsContents();

// Motion and pointer
const SettingsKey<bool>& enableTooltips();

// Quick actions and control-panel drawer
const SettingsKey<ActionButtonConfiguration>& actionButtonConfiguration();
const SettingsKey<double>& actionButtonSpacing();
const SettingsKey<QList<DockItem>>& drawerApps();

}  // namespace varomint::SettingsKeys
