#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/Immortal.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

namespace varomint {

namespace {

QMap<QString, DockPosition> shownDockPositions(const QMap<QString, DockPosition>& stored) {
    QMap<QString, DockPosition> shown;
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        shown.insert(entry.key(), shownDockPosition(entry.value()));
    return shown;
}

}  // namespace

DockSettings DockSettings::current(const Defaults& store) {
    namespace keys = SettingsKeys;
    DockSettings s;
    s.appearance.dockPosition = shownDockPosition(store.get(keys::dockPosition()));
    s.displayDockPositionMapping = shownDockPositions(store.get(keys::displayDockPositionMapping()));
    s.appearance.iconSize = store.get(keys::dockIconSize());
    s.forceIdealIconSize = store.get(keys::forceIdealIconSize());
    s.appearance.adornmentTextSize = store.get(keys::dockAdornmentTextSize());
    s.enableAutoHide = store.get(keys::enableAutoHide());
    s.autoHideMode = store.get(keys::dockAutoHideMode());
    s.autoHideRevealOnlyInDockArea = store.get(keys::autoHideRevealOnlyInDockArea());
    s.autoHideRevealInMissionControl = store.get(keys::autoHideRevealInMissionControl());
    s.dockStyle = store.get(keys::dockStyle());
    s.reflectiveShelf = store.get(keys::dockReflectiveShelf());
    s.appearance.enableMagnification = store.get(keys::enableMagnification());
    s.appearance.magnificationScale = store.get(keys::magnificationScale());
    s.showProfileButton = store.get(keys::showProfileButton());
    s.showWidgets = store.get(keys::showWidgets());
    s.showDockEndTrash = store.get(keys::showDockEndTrash());
    s.showSeparatorAfterLeadingWidgets = store.get(keys::showSeparatorAfterLeadingWidgets());
    s.showSeparatorBeforeTrailingWidgets = store.get(keys::showSeparatorBeforeTrailingWidgets());
    s.autoHideShowDelay = store.get(keys::autoHideShowDelay());
    s.autoHideAnimationDuration = store.get(keys::autoHideAnimationDuration());
    s.hideInFullscreen = store.get(keys::hideInFullscreen());
    s.hideInFullscreenMaximizedWindows = store.get(keys::hideInFullscreenMaximizedWindows());
    s.screenMargin = store.get(keys::dockScreenMargin());
    s.edgePadding = store.get(keys::dockEdgePadding());
    s.pinEnabled = store.get(keys::dockPinEnabled());
    s.pinEnd = store.get(keys::dockPinEnd());
    s.pinOffset = store.get(keys::dockPinOffset());
    s.displayDockPinOffsetMapping = store.get(keys::displayDockPinOffsetMapping());
    s.enableKeyboardShortcuts = store.get(keys::enableKeyboardShortcuts());
    s.magnificationDistance = store.get(keys::magnificationDistance());
    s.magnificationStyle = store.get(keys::magnificationStyle());
    s.dockWidgetMagnificationScope = store.get(keys::widgetMagnificationScope());
    s.magnifyDockControls = store.get(keys::magnifyDockControls());
    s.enableWindowPreviews = store.get(keys::enableWindowPreviews());
    s.dockPreviewHideOnIconClick = store.get(keys::dockPreviewHideOnIconClick());
    s.showDockSeparators = store.get(keys::showDockSeparators());
    s.enableHandoff = store.get(keys::enableHandoff());
    s.showRunningApps = store.get(keys::showRunningApps());
    s.runningAppsExcludedProfileIds = store.get(keys::runningAppsExcludedProfileIds());
    s.showWindowlessRunningApps = store.get(keys::showWindowlessRunningApps());
    s.showAppLessMinimizedWindows = store.get(keys::showAppLessMinimizedWindows());
    s.surfaceAllMinimizedWindows = store.get(keys::surfaceAllMinimizedWindows());
    s.showGroupedAppsWhenRunning = store.get(keys::showGroupedAppsWhenRunning());
    s.sortOpenAppGroupMembersFirst = store.get(keys::sortOpenAppGroupMembersFirst());
    s.runningAppSortOrder = store.get(keys::runningAppSortOrder());
    s.hiddenRunningApps = store.get(keys::hiddenRunningApps());
    s.ungroupedWindowApps = store.get(keys::ungroupedWindowApps());
    s.ungroupedWindowTitleLabels = store.get(keys::ungroupedWindowTitleLabels());
    s.iconInsetPadding = store.get(keys::iconInsetPadding());
    s.customIconScales = store.get(keys::customIconScales());
    s.hoverToActivate = store.get(keys::hoverToActivate());
    s.hoverActivateExcludedCategories = store.get(keys::hoverActivateExcludedCategories());
    s.hoverActivateDelay = store.get(keys::hoverActivateDelay());
    s.instantHoverWhenPanelOpen = store.get(keys::instantHoverWhenPanelOpen());
    s.keepMagnificationWithPanels = store.get(keys::keepMagnificationWithPanels());
    s.longPressDelay = store.get(keys::longPressDelay());
    s.middleClickAction = store.get(keys::middleClickAction());
    s.appearance.indicatorStyle = store.get(keys::runningAppIndicatorStyle());
    s.enhancedRunningIndicators = store.get(keys::enhancedRunningIndicators());
    s.showSingleWindowDot = store.get(keys::showSingleWindowDot());
    s.focusedAppHandleBar = store.get(keys::focusedAppHandleBar());
    s.dimMinimizedIcons = store.get(keys::dimMinimizedIcons());
    s.minimizedIconDimOpacity = store.get(keys::minimizedIconDimOpacity());
    s.enableNotificationBadges = store.get(keys::enableNotificationBadges());
    s.dockClickAction = store.get(keys::dockClickAction());
    s.singleWindowFallback = store.get(keys::singleWindowFallback());
    s.expandFolderContents = store.get(keys::expandFolderContents());
    s.enableFolderFanOut = store.get(keys::enableFolderFanOut());
    s.folderClickShowsContents = store.get(keys::folderClickShowsContents());
    s.folderBadgeEnabledPaths = store.get(keys::folderBadgeEnabledPaths());
    s.enableBounceAnimation = store.get(keys::enableBounceAnimation());
    s.cardBackgroundOpacity = store.get(keys::cardBackgroundOpacity());
    s.showCardGlimmer = store.get(keys::cardGlimmerEnabled());
    s.showFileTrayBackgrounds = store.get(keys::fileTrayShowBackgrounds());
    s.tintIconCardsWithAppColors = store.get(keys::tintIconCardsWithAppColors());
    s.enableHoverHaptic = store.get(keys::enableHoverHaptic());
    s.enableIconGestures = store.get(keys::enableIconGestures());
    s.enableTooltips = store.get(keys::enableTooltips());
    s.externalDropBehavior = store.get(keys::dockExternalDropBehavior());
    s.enableFileTray = store.get(keys::enableFileTray());
    s.enableScrollToOpenFileTray = store.get(keys::enableScrollToOpenFileTray());
    s.iconSpacing = store.get(keys::iconSpacing());
    s.iconRowOuterPadding = store.get(keys::iconRowOuterPadding());
    s.widgetGap = store.get(keys::widgetGap());
    s.dockBackgroundRadius = store.get(keys::dockBackgroundRadius());
    s.dockBackgroundStyleDockOnly = store.get(keys::dockBackgroundStyleDockOnly());
    s.panelBackgroundStyle = store.get(keys::panelBackgroundStyle());
    s.dockBackgroundBorderOpacity = store.get(keys::dockBackgroundBorderOpacity());
    s.dockBackgroundBorderWidth = store.get(keys::dockBackgroundBorderWidth());
    s.panelBackgroundBorderOpacity = store.get(keys::panelBackgroundBorderOpacity());
    s.panelBackgroundBorderWidth = store.get(keys::panelBackgroundBorderWidth());
    s.dockBackgroundLightOverlay = store.get(keys::dockBackgroundLightOverlay());
    s.dockBackgroundMaterial = store.get(keys::dockBackgroundMaterial());
    s.dockBackgroundStyle = store.get(keys::dockBackgroundStyle());
    s.dockLiquidGlassFlavor = store.get(keys::dockLiquidGlassFlavor());
    s.dockLiquidCrestEnabled = store.get(keys::dockLiquidCrestEnabled());
    s.glassBackingOpacity = store.get(keys::glassBackingOpacity());
    s.solidBackgroundColor = store.get(keys::solidBackgroundColor());
    s.sizeBarsInsideDockContainer = store.get(keys::sizeBarsInsideDockContainer());
    s.widgetStackSettings = WidgetStackSettings::current(store);
    s.cardCornerRadiusExtra = store.get(keys::cardCornerRadiusExtra());
    // The window's visibility matters only while the gear button is wanted at all.
    s.showSettingsIcon = store.get(keys::showSettingsIconInDock()) && store.get(keys::settingsWindowVisible());
    s.profileButtonMode = store.get(keys::profileButtonMode());
    s.compactProfileButton = store.get(keys::compactProfileButton());
    s.profileButtonIconStyling = store.get(keys::profileButtonIconStyling());
    s.showProfileButtonIndicator = store.get(keys::showProfileButtonDots());
    // From the values already read, so the snapshot agrees with itself under concurrent writes.
    s.hasLeadingFixedContent = s.showProfileButton || s.showSettingsIcon;
    s.hasTrailingFixedContent = false;
    s.displayProfileMapping = store.get(keys::displayProfileMapping());
    return s;
}

DockSettings DockSettings::current() { return current(Defaults::standard()); }

const SettingsKeyList& DockSettings::observedKeys() {
    namespace keys = SettingsKeys;
    // The widget-stack keys are listed too, so that a change of any of them rebuilds the
    // snapshot that carries them.
    static const Immortal<SettingsKeyList> list(SettingsKeyList{
        keys::dockPosition(),
        keys::displayDockPositionMapping(),
        keys::dockIconSize(),
        keys::forceIdealIconSize(),
        keys::dockAdornmentTextSize(),
        keys::enableAutoHide(),
        keys::dockAutoHideMode(),
        keys::autoHideRevealOnlyInDockArea(),
        keys::autoHideRevealInMissionControl(),
        keys::dockStyle(),
        keys::dockReflectiveShelf(),
        keys::enableMagnification(),
        keys::magnificationScale(),
        keys::showProfileButton(),
        keys::showWidgets(),
        keys::showDockEndTrash(),
        keys::showSeparatorAfterLeadingWidgets(),
        keys::showSeparatorBeforeTrailingWidgets(),
        keys::autoHideShowDelay(),
        keys::autoHideAnimationDuration(),
        keys::hideInFullscreen(),
        keys::hideInFullscreenMaximizedWindows(),
        keys::dockScreenMargin(),
        keys::dockEdgePadding(),
        keys::dockPinEnabled(),
        keys::dockPinEnd(),
        keys::dockPinOffset(),
        keys::displayDockPinOffsetMapping(),
        keys::enableKeyboardShortcuts(),
        keys::magnificationDistance(),
        keys::magnificationStyle(),
        keys::widgetMagnificationScope(),
        keys::magnifyDockControls(),
        keys::enableWindowPreviews(),
        // Read into the snapshot like every other key; without it here the field would go
        // stale until some other key changed.
        keys::dockPreviewHideOnIconClick(),
        keys::showDockSeparators(),
        keys::enableHandoff(),
        keys::showRunningApps(),
        keys::runningAppsExcludedProfileIds(),
        keys::showWindowlessRunningApps(),
        keys::showAppLessMinimizedWindows(),
        keys::surfaceAllMinimizedWindows(),
        keys::showGroupedAppsWhenRunning(),
        keys::sortOpenAppGroupMembersFirst(),
        keys::runningAppSortOrder(),
        keys::hiddenRunningApps(),
        keys::ungroupedWindowApps(),
        keys::ungroupedWindowTitleLabels(),
        keys::iconInsetPadding(),
        keys::customIconScales(),
        keys::hoverToActivate(),
        keys::hoverActivateExcludedCategories(),
        keys::hoverActivateDelay(),
        keys::instantHoverWhenPanelOpen(),
        keys::keepMagnificationWithPanels(),
        keys::longPressDelay(),
        keys::middleClickAction(),
        keys::runningAppIndicatorStyle(),
        keys::enhancedRunningIndicators(),
        keys::showSingleWindowDot(),
        keys::focusedAppHandleBar(),
        keys::dimMinimizedIcons(),
        keys::minimizedIconDimOpacity(),
        keys::enableNotificationBadges(),
        keys::dockClickAction(),
        keys::singleWindowFallback(),
        keys::expandFolderContents(),
        keys::enableFolderFanOut(),
        keys::folderClickShowsContents(),
        keys::folderBadgeEnabledPaths(),
        keys::trashClickShowsMenu(),
        keys::enableBounceAnimation(),
        keys::cardBackgroundOpacity(),
        keys::cardGlimmerEnabled(),
        keys::fileTrayShowBackgrounds(),
        keys::tintIconCardsWithAppColors(),
        keys::enableHoverHaptic(),
        keys::enableIconGestures(),
        keys::enableTooltips(),
        keys::dockExternalDropBehavior(),
        keys::enableFileTray(),
        keys::enableScrollToOpenFileTray(),
        keys::iconSpacing(),
        keys::iconRowOuterPadding(),
        keys::widgetGap(),
        keys::dockBackgroundRadius(),
        keys::dockBackgroundStyleDockOnly(),
        keys::panelBackgroundStyle(),
        keys::dockBackgroundBorderOpacity(),
        keys::dockBackgroundBorderWidth(),
        keys::panelBackgroundBorderOpacity(),
        keys::panelBackgroundBorderWidth(),
        keys::dockBackgroundLightOverlay(),
        keys::dockBackgroundMaterial(),
        keys::dockBackgroundStyle(),
        keys::dockLiquidGlassFlavor(),
        keys::dockLiquidCrestEnabled(),
        keys::glassBackingOpacity(),
        keys::solidBackgroundColor(),
        keys::sizeBarsInsideDockContainer(),
        keys::cardCornerRadiusExtra(),
        keys::widgetCardBackgroundOpacity(),
        keys::widgetCardGlimmerEnabled(),
        keys::widgetCardBackgroundFill(),
        keys::widgetCardBackgroundColor(),
        keys::widgetCardBackgroundImagePath(),
        keys::widgetCardBackgroundImageScale(),
        keys::widgetCardCustomBackgroundOpacity(),
        keys::controlPanelHoverToActivate(),
        keys::actionButtonConfiguration(),
        keys::showActionButtonBackgrounds(),
        keys::actionButtonSpacing(),
        keys::marketplaceWidgetGeneration(),
        keys::marketplaceWidgetIdsWithUpdates(),
        keys::widgetAutoReturnDelay(),
        keys::widgetStackStyle(),
        keys::widgetStackPageIndicatorStyle(),
        keys::displayProfileMapping(),
        keys::showSettingsIconInDock(),
        keys::settingsWindowVisible(),
        keys::profileButtonMode(),
        keys::compactProfileButton(),
        keys::profileButtonIconStyling(),
        keys::showProfileButtonDots(),
    });
    return *list;
}

DockPosition DockSettings::dockPositionForDisplay(const DisplayKey& displayKey) const {
    return resolveDockPositionForDisplay(displayKey, displayDockPositionMapping, appearance.dockPosition);
}

double DockSettings::pinOffsetForDisplay(const DisplayKey& displayKey) const {
    return perDisplayValue(displayDockPinOffsetMapping, displayKey).value_or(pinOffset);
}

DockPosition resolveDockPositionForDisplay(const DisplayKey& displayKey,
                                           const QMap<QString, DockPosition>& mapping,
                                           DockPosition fallback) {
    return shownDockPosition(perDisplayValue(mapping, displayKey).value_or(fallback));
}

bool isDockEnabledOnScreen(const ScreenIdentity& screen,
                           const std::optional<ScreenIdentity>& mainDisplayScreen, DockScreenMode mode,
                           const QMap<QString, bool>& mapping) {
    switch (mode) {
    case DockScreenMode::allScreens:
        return perDisplayValue(mapping, screen.key()).value_or(true);
    case DockScreenMode::mainScreen:
        return mainDisplayScreen && screen.displayID == mainDisplayScreen->displayID;
    }
    return true;
}

}  // namespace varomint
