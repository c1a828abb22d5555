#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using OffsetByDisplay = QMap<QString, double>;
using OptionalPath = std::optional<QString>;


using StringSet = QSet<QString>;
using WidgetStackList = QList<WidgetStackConfig>;
using DockProfileList = QList<DockProfile>;

DockProfileList builtInProfiles() { return {DockProfile::defaultProfile()}; }

using DockItems = QList<DockItem>;
constexpr double kDefaultActionButtonSpacing = 2.0;

}  // namespace

VAROMINT_SETTINGS_KEY(forceIdealIconSize, bool, false)
VAROMINT_SETTINGS_KEY(dockAdornmentTextSize, double, 11.0)
VAROMINT_SETTINGS_KEY(dockScreenMargin, double, 0.0)
VAROMINT_SETTINGS_KEY(iconInsetPadding, double, 4.0)
VAROMINT_SETTINGS_KEY(iconSpacing, double, 4.0)
VAROMINT_SETTINGS_KEY(iconRowOuterPadding, double, 0.0)
VAROMINT_SETTINGS_KEY(widgetGap, double, 4.0)

VAROMINT_SETTINGS_KEY(dockPinEnabled, bool, false)
VAROMINT_SETTINGS_KEY(dockPinEnd, DockPinEnd, DockPinEnd::header)
VAROMINT_SETTINGS_KEY(dockPinOffset, double, 100.0)
VAROMINT_SETTINGS_KEY(displayDockPinOffsetMapping, OffsetByDisplay)

VAROMINT_SETTINGS_KEY(showProfileButton, bool, true)
VAROMINT_SETTINGS_KEY(showProfileButtonDots, bool, false)
VAROMINT_SETTINGS_KEY(profileButtonIconStyling, bool, false)
VAROMINT_SETTINGS_KEY(sizeBarsInsideDockContainer, bool, true)

VAROMINT_SETTINGS_KEY(runningAppIndicatorStyle, RunningAppIndicatorStyle, RunningAppIndicatorStyle::card)
VAROMINT_SETTINGS_KEY(enhancedRunningIndicators, bool, true)
VAROMINT_SETTINGS_KEY(showSingleWindowDot, bool, false)
VAROMINT_SETTINGS_KEY(focusedAppHandleBar, bool, true)
VAROMINT_SETTINGS_KEY(tintIconCardsWithAppColors, bool, true)
VAROMINT_SETTINGS_KEY(dimMinimizedIcons, bool, true)
VAROMINT_SETTINGS_KEY(minimizedIconDimOpacity, double, 0.6)

VAROMINT_SETTINGS_KEY(widgetCardBackgroundFill, WidgetCardBackgroundFill, WidgetCardBackgroundFill::standard)
VAROMINT_SETTINGS_KEY(widgetCardBackgroundOpacity, double, 1.0)
VAROMINT_SETTINGS_KEY(widgetCardGlimmerEnabled, bool, true)
// Widget cards start in the solid backgrounds' colour.
VAROMINT_SETTINGS_KEY(widgetCardBackgroundColor, CodableColor, solidBackgroundColor().defaultValue())
VAROMINT_SETTINGS_KEY(widgetCardBackgroundImagePath, OptionalPath)
VAROMINT_SETTINGS_KEY(widgetCardBackgroundImageScale, double, 1.0)
VAROMINT_SETTINGS_KEY(widgetCardCustomBackgroundOpacity, double, 1.0)

VAROMINT_SETTINGS_KEY(showRunningApps, bool, true)
VAROMINT_SETTINGS_KEY(runningAppsExcludedProfileIds, StringSet)
VAROMINT_SETTINGS_KEY(showWindowlessRunningApps, bool, true)
VAROMINT_SETTINGS_KEY(surfaceAllMinimizedWindows, bool, false)
VAROMINT_SETTINGS_KEY(showGroupedAppsWhenRunning, bool, false)
VAROMINT_SETTINGS_KEY(sortOpenAppGroupMembersFirst, bool, false)
VAROMINT_SETTINGS_KEY(ungroupedWindowTitleLabels, bool, true)
VAROMINT_SETTINGS_KEY(showDockSeparators, bool, true)
VAROMINT_SETTINGS_KEY(enableHandoff, bool, true)
VAROMINT_SETTINGS_KEY(expandFolderContents, bool, false)

VAROMINT_SETTINGS_KEY(dockExternalDropBehavior, DockExternalDropBehavior, DockExternalDropBehavior::injectIntoDock)
VAROMINT_SETTINGS_KEY(trashClickShowsMenu, bool, false)
VAROMINT_SETTINGS_KEY(enableScrollToOpenFileTray, bool, true)
VAROMINT_SETTINGS_KEY(fileTrayShowBackgrounds, bool, true)

VAROMINT_SETTINGS_KEY(showWidgets, bool, true)
VAROMINT_SETTINGS_KEY(showDockEndTrash, bool, true)
VAROMINT_SETTINGS_KEY(showSeparatorAfterLeadingWidgets, bool, false)
VAROMINT_SETTINGS_KEY(showSeparatorBeforeTrailingWidgets, bool, false)
VAROMINT_SETTINGS_KEY(widgetStackStyle, WidgetStackStyle, WidgetStackStyle::card)
VAROMINT_SETTINGS_KEY(widgetStackPageIndicatorStyle, WidgetStackPageIndicatorStyle, WidgetStackPageIndicatorStyle::bar)
VAROMINT_SETTINGS_KEY(widgetAutoReturnDelay, double, 5.0)
VAROMINT_SETTINGS_KEY(widgetStackLibrary, WidgetStackList, WidgetStackConfig::builtInLibrary())

VAROMINT_SETTINGS_KEY(magnificationDistance, double, 150.0)
VAROMINT_SETTINGS_KEY(magnificationStyle, MagnificationStyle, MagnificationStyle::scale)
VAROMINT_SETTINGS_KEY(keepMagnificationWithPanels, bool, false)
VAROMINT_SETTINGS_KEY(widgetMagnificationScope, DockWidgetMagnificationScope,
                      DockWidgetMagnificationScope::floatingOnly)
VAROMINT_SETTINGS_KEY(magnifyDockControls, bool, false)

VAROMINT_SETTINGS_KEY(dockClickAction, DockClickAction, DockClickAction::cycleWindows)
VAROMINT_SETTINGS_KEY(singleWindowFallback, SingleWindowFallback, SingleWindowFallback::doNothing)

VAROMINT_SETTINGS_KEY(hoverToActivate, bool, false)
VAROMINT_SETTINGS_KEY(hoverActivateExcludedCategories, StringSet)
VAROMINT_SETTINGS_KEY(controlPanelHoverToActivate, bool, true)
VAROMINT_SETTINGS_KEY(instantHoverWhenPanelOpen, bool, false)
VAROMINT_SETTINGS_KEY(enableHoverHaptic, bool, false)

VAROMINT_SETTINGS_KEY(enableIconGestures, bool, false)

VAROMINT_SETTINGS_KEY(showSettingsIconInDock, bool, true)
VAROMINT_SETTINGS_KEY(settingsWindowVisible, bool, false)
VAROMINT_SETTINGS_KEY(autoHideRevealOnlyInDockArea, bool, true)
VAROMINT_SETTINGS_KEY(autoHideRevealInMissionControl, bool, false)
VAROMINT_SETTINGS_KEY(autoHideShowDelay, double, 0.2)
VAROMINT_SETTINGS_KEY(autoHideAnimationDuration, double, 0.25)

VAROMINT_SETTINGS_KEY(hideInFullscreen, bool, true)
VAROMINT_SETTINGS_KEY(dockProfiles, DockProfileList, builtInProfiles())
VAROMINT_SETTINGS_KEY(activeProfileId, QString, kDefaultProfileId)

VAROMINT_SETTINGS_KEY(enableFolderFanOut, bool, true)
VAROMINT_SETTINGS_KEY(folderClickShowsContents, bool, false)
VAROMINT_SETTINGS_KEY(enableTooltips, bool, true)

// The default's button ids are new UUIDs, made once per process.
VAROMINT_SETTINGS_KEY(actionButtonConfiguration, ActionButtonConfiguration,
                      ActionButtonConfiguration::defaultConfiguration())
VAROMINT_SETTINGS_KEY(actionButtonSpacing, double, kDefaultActionButtonSpacing)
VAROMINT_SETTINGS_KEY(drawerApps, DockItems)

}  // namespace varomint::SettingsKeys
