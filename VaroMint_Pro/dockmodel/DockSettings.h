#pragma once

#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"
#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"
#include "VaroMint_Pro/settings/AnySettingsKey.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"
#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settingsvalues/DockWidgetMagnificationScope.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settings/ScreenIdentity.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace varomint {

class Defaults;

// Every setting the dock draws from, copied from the store in one go. The dock's windows and
// views draw on every frame, so they read this value instead of single keys; its owner rebuilds
// it whenever a key of observedKeys() changes and swaps it only when the new one differs.
// Fields are plain copies of one key each unless noted.
struct DockSettings {
    // Its dockPosition: a stored top reads as bottom. The store's reading sets every field; these
    // zero defaults are what a snapshot built by hand starts from.
    DockTileAppearance appearance{.iconSize = 0,
                                  .adornmentTextSize = 0,
                                  .indicatorStyle = RunningAppIndicatorStyle::none,
                                  .magnificationScale = 0};
    QMap<QString, DockPosition> displayDockPositionMapping{};  // likewise, per display
    bool forceIdealIconSize = false;
    bool enableAutoHide = false;
    DockAutoHideMode autoHideMode{};
    bool autoHideRevealOnlyInDockArea = false;
    bool autoHideRevealInMissionControl = false;
    DockStyle dockStyle{};
    bool reflectiveShelf = false;
    bool showProfileButton = false;
    bool showWidgets = false;
    bool showDockEndTrash = false;
    bool showSeparatorAfterLeadingWidgets = false;
    bool showSeparatorBeforeTrailingWidgets = false;
    double autoHideShowDelay = 0;          // seconds
    double autoHideAnimationDuration = 0;  // seconds
    bool hideInFullscreen = false;
    bool hideInFullscreenMaximizedWindows = false;
    double screenMargin = 0;
    double edgePadding = 0;
    bool pinEnabled = false;
    DockPinEnd pinEnd{};
    double pinOffset = 0;
    QMap<QString, double> displayDockPinOffsetMapping{};
    bool enableKeyboardShortcuts = false;
    double magnificationDistance = 0;
    MagnificationStyle magnificationStyle{};
    DockWidgetMagnificationScope dockWidgetMagnificationScope{};
    bool magnifyDockControls = false;
    bool enableWindowPreviews = false;
    bool dockPreviewHideOnIconClick = false;
    bool showDockSeparators = false;
    bool enableHandoff = false;
    bool showRunningApps = false;
    QSet<QString> runningAppsExcludedProfileIds{};
    bool showWindowlessRunningApps = false;
    bool showAppLessMinimizedWindows = false;
    bool surfaceAllMinimizedWindows = false;
    bool showGroupedAppsWhenRunning = false;
    bool sortOpenAppGroupMembersFirst = false;
    RunningAppSortOrder runningAppSortOrder{};
    QSet<QString> hiddenRunningApps{};
    QSet<QString> ungroupedWindowApps{};
    bool ungroupedWindowTitleLabels = false;
    double iconInsetPadding = 0;
    QMap<QString, double> customIconScales{};
    bool hoverToActivate = false;
    QSet<QString> hoverActivateExcludedCategories{};
    double hoverActivateDelay = 0;  // seconds
    bool instantHoverWhenPanelOpen = false;
    bool keepMagnificationWithPanels = false;
    double longPressDelay = 0;  // seconds
    IconGestureAction middleClickAction{};
    bool enhancedRunningIndicators = false;
    bool showSingleWindowDot = false;
    bool focusedAppHandleBar = false;
    bool dimMinimizedIcons = false;
    double minimizedIconDimOpacity = 0;
    bool enableNotificationBadges = false;
    DockClickAction dockClickAction{};
    SingleWindowFallback singleWindowFallback{};
    bool expandFolderContents = false;
    bool enableFolderFanOut = false;
    bool folderClickShowsContents = false;
    QSet<QString> folderBadgeEnabledPaths{};
    bool enableBounceAnimation = false;
    double cardBackgroundOpacity = 0;  // the icon cards; widget cards have their own
    bool showCardGlimmer = false;
    bool showFileTrayBackgrounds = false;
    bool tintIconCardsWithAppColors = false;
    bool enableHoverHaptic = false;
    bool enableIconGestures = false;
    bool enableTooltips = false;
    DockExternalDropBehavior externalDropBehavior{};
    bool enableFileTray = false;
    bool enableScrollToOpenFileTray = false;
    double iconSpacing = 0;
    double iconRowOuterPadding = 0;
    double widgetGap = 0;
    double dockBackgroundRadius = 0;
    bool dockBackgroundStyleDockOnly = false;
    DockBackgroundStyle panelBackgroundStyle{};
    double dockBackgroundBorderOpacity = 0;
    double dockBackgroundBorderWidth = 0;
    double panelBackgroundBorderOpacity = 0;
    double panelBackgroundBorderWidth = 0;
    double dockBackgroundLightOverlay = 0;
    DockBackgroundMaterial dockBackgroundMaterial{};
    DockBackgroundStyle dockBackgroundStyle{};
    DockLiquidGlassFlavor dockLiquidGlassFlavor{};
    bool dockLiquidCrestEnabled = false;
    double glassBackingOpacity = 0;
    CodableColor solidBackgroundColor{};
    bool sizeBarsInsideDockContainer = false;
    WidgetStackSettings widgetStackSettings{};
    double cardCornerRadiusExtra = 0;
    // The gear button is in the dock only while the settings window is open and the option is on.
    bool showSettingsIcon = false;
    ProfileButtonMode profileButtonMode{};
    bool compactProfileButton = false;
    bool profileButtonIconStyling = false;
    bool showProfileButtonIndicator = false;
    // The profile button or the gear button leads the icon row.
    bool hasLeadingFixedContent = false;
    bool hasTrailingFixedContent = false;  // nothing is ever fixed at the trailing end
    QMap<QString, QString> displayProfileMapping{};  // display to dock profile id

    bool operator==(const DockSettings&) const = default;

    // A new snapshot read from the store; nothing is cached between calls.
    static DockSettings current(const Defaults& store);
    static DockSettings current();  // from the standard store

    // Every key current() reads, and only those: a change stream over this list fires whenever
    // the snapshot may have changed. Built once.
    static const SettingsKeyList& observedKeys();

    // The dock's edge on the display, else dockPosition.
    DockPosition dockPositionForDisplay(const DisplayKey& displayKey) const;
    // The anchored dock end's distance from the screen edge on the display, else pinOffset.
    double pinOffsetForDisplay(const DisplayKey& displayKey) const;
};

// The dock's edge on a display for callers without a snapshot: the display's entry in
// `mapping`, else `fallback`; top is shown at the bottom.
DockPosition resolveDockPositionForDisplay(const DisplayKey& displayKey,
                                           const QMap<QString, DockPosition>& mapping,
                                           DockPosition fallback);

// Whether `screen` shows a dock. With allScreens, every screen whose entry in `mapping` is not
// off; with mainScreen, only the screen with the display number of the main display's screen,
// and none when there is no main display screen.
bool isDockEnabledOnScreen(const ScreenIdentity& screen,
                           const std::optional<ScreenIdentity>& mainDisplayScreen, DockScreenMode mode,
                           const QMap<QString, bool>& mapping);

}  // namespace varomint
