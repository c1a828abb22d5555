#include "SnapshotTestSupport.h"

#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <gtest/gtest.h>

#include <vector>

using namespace varomint;
using snapshot_test::field;
using snapshot_test::Store;

namespace {

using Row = snapshot_test::FieldCase<DockSettings>;
using Positions = QMap<QString, DockPosition>;
using Strings = QSet<QString>;
using Scales = QMap<QString, double>;

const CodableColor kDefaultBackground{0.12, 0.12, 0.13};

std::vector<Row> dockFields() {
    return {
        field("dockPosition", &DockSettings::appearance, &DockTileAppearance::dockPosition, DockPosition::bottom,
              DockPosition::left),
        field("displayDockPositionMapping", &DockSettings::displayDockPositionMapping, Positions{},
              Positions{{"A-1-2", DockPosition::right}}),
        field("dockIconSize", &DockSettings::appearance, &DockTileAppearance::iconSize, 48, 64),
        field("forceIdealIconSize", &DockSettings::forceIdealIconSize, false, true),
        field("dockAdornmentTextSize", &DockSettings::appearance, &DockTileAppearance::adornmentTextSize, 11, 13),
        field("enableAutoHide", &DockSettings::enableAutoHide, false, true),
        field("dockAutoHideMode", &DockSettings::autoHideMode, DockAutoHideMode::always,
              DockAutoHideMode::windowOverlap),
        field("autoHideRevealOnlyInDockArea", &DockSettings::autoHideRevealOnlyInDockArea, true, false),
        field("autoHideRevealInMissionControl", &DockSettings::autoHideRevealInMissionControl, false, true),
        field("dockStyle", &DockSettings::dockStyle, DockStyle::floating, DockStyle::taskbar),
        field("dockReflectiveShelf", &DockSettings::reflectiveShelf, false, true),
        field("enableMagnification", &DockSettings::appearance, &DockTileAppearance::enableMagnification, true, false),
        field("magnificationScale", &DockSettings::appearance, &DockTileAppearance::magnificationScale, 1.6, 2.25),
        field("showProfileButton", &DockSettings::showProfileButton, true, false),
        field("showWidgets", &DockSettings::showWidgets, true, false),
        field("showDockEndTrash", &DockSettings::showDockEndTrash, true, false),
        field("showSeparatorAfterLeadingWidgets", &DockSettings::showSeparatorAfterLeadingWidgets, false, true),
        field("showSeparatorBeforeTrailingWidgets", &DockSettings::showSeparatorBeforeTrailingWidgets, false, true),
        field("autoHideShowDelay", &DockSettings::autoHideShowDelay, 0.2, 0.75),
        field("autoHideAnimationDuration", &DockSettings::autoHideAnimationDuration, 0.25, 0.5),
        field("hideInFullscreen", &DockSettings::hideInFullscreen, true, false),
        field("hideInFullscreenMaximizedWindows", &DockSettings::hideInFullscreenMaximizedWindows, true, false),
        field("dockScreenMargin", &DockSettings::screenMargin, 0, 6),
        field("dockEdgePadding", &DockSettings::edgePadding, 4, 9),
        field("dockPinEnabled", &DockSettings::pinEnabled, false, true),
        field("dockPinEnd", &DockSettings::pinEnd, DockPinEnd::header, DockPinEnd::footer),
        field("dockPinOffset", &DockSettings::pinOffset, 100, 240),
        field("displayDockPinOffsetMapping", &DockSettings::displayDockPinOffsetMapping, Scales{},
              Scales{{"A-1-2", 30}}),
        field("enableKeyboardShortcuts", &DockSettings::enableKeyboardShortcuts, true, false),
        field("magnificationDistance", &DockSettings::magnificationDistance, 150, 220),
        field("magnificationStyle", &DockSettings::magnificationStyle, MagnificationStyle::scale,
              MagnificationStyle::wave),
        field("widgetMagnificationScope", &DockSettings::dockWidgetMagnificationScope,
              DockWidgetMagnificationScope::floatingOnly, DockWidgetMagnificationScope::taskbarOnly),
        field("magnifyDockControls", &DockSettings::magnifyDockControls, false, true),
        field("enableWindowPreviews", &DockSettings::enableWindowPreviews, false, true),
        field("dockPreviewHideOnIconClick", &DockSettings::dockPreviewHideOnIconClick, true, false),
        field("showDockSeparators", &DockSettings::showDockSeparators, true, false),
        field("enableHandoff", &DockSettings::enableHandoff, true, false),
        field("showRunningApps", &DockSettings::showRunningApps, true, false),
        field("runningAppsExcludedProfileIds", &DockSettings::runningAppsExcludedProfileIds, Strings{},
              Strings{"work"}),
        field("showWindowlessRunningApps", &DockSettings::showWindowlessRunningApps, true, false),
        field("showAppLessMinimizedWindows", &DockSettings::showAppLessMinimizedWindows, true, false),
        field("surfaceAllMinimizedWindows", &DockSettings::surfaceAllMinimizedWindows, false, true),
        field("showGroupedAppsWhenRunning", &DockSettings::showGroupedAppsWhenRunning, false, true),
        field("sortOpenAppGroupMembersFirst", &DockSettings::sortOpenAppGroupMembersFirst, false, true),
        field("runningAppSortOrder", &DockSettings::runningAppSortOrder, RunningAppSortOrder::processStartTime,
              RunningAppSortOrder::alphabetical),
        field("hiddenRunningApps", &DockSettings::hiddenRunningApps, Strings{}, Strings{"com.example.mail"}),
        field("ungroupedWindowApps", &DockSettings::ungroupedWindowApps, Strings{}, Strings{"com.example.term"}),
        field("ungroupedWindowTitleLabels", &DockSettings::ungroupedWindowTitleLabels, true, false),
        field("iconInsetPadding", &DockSettings::iconInsetPadding, 4, 7),
        field("customIconScales", &DockSettings::customIconScales, Scales{}, Scales{{"/Applications/A.app", 1.2}}),
        field("hoverToActivate", &DockSettings::hoverToActivate, false, true),
        field("hoverActivateExcludedCategories", &DockSettings::hoverActivateExcludedCategories, Strings{},
              Strings{"folders"}),
        field("hoverActivateDelay", &DockSettings::hoverActivateDelay, 0.3, 0.8),
        field("instantHoverWhenPanelOpen", &DockSettings::instantHoverWhenPanelOpen, false, true),
        field("keepMagnificationWithPanels", &DockSettings::keepMagnificationWithPanels, false, true),
        field("longPressDelay", &DockSettings::longPressDelay, 0.3, 0.9),
        field("middleClickAction", &DockSettings::middleClickAction, IconGestureAction::quit,
              IconGestureAction::showExpose),
        field("runningAppIndicatorStyle", &DockSettings::appearance, &DockTileAppearance::indicatorStyle,
              RunningAppIndicatorStyle::card, RunningAppIndicatorStyle::dot),
        field("enhancedRunningIndicators", &DockSettings::enhancedRunningIndicators, true, false),
        field("showSingleWindowDot", &DockSettings::showSingleWindowDot, false, true),
        field("focusedAppHandleBar", &DockSettings::focusedAppHandleBar, true, false),
        field("dimMinimizedIcons", &DockSettings::dimMinimizedIcons, true, false),
        field("minimizedIconDimOpacity", &DockSettings::minimizedIconDimOpacity, 0.6, 0.35),
        field("enableNotificationBadges", &DockSettings::enableNotificationBadges, false, true),
        field("dockClickAction", &DockSettings::dockClickAction, DockClickAction::cycleWindows,
              DockClickAction::minimize),
        field("singleWindowFallback", &DockSettings::singleWindowFallback, SingleWindowFallback::doNothing,
              SingleWindowFallback::hide),
        field("expandFolderContents", &DockSettings::expandFolderContents, false, true),
        field("enableFolderFanOut", &DockSettings::enableFolderFanOut, true, false),
        field("folderClickShowsContents", &DockSettings::folderClickShowsContents, false, true),
        field("folderBadgeEnabledPaths", &DockSettings::folderBadgeEnabledPaths, Strings{},
              Strings{"/home/u/Downloads"}),
        field("enableBounceAnimation", &DockSettings::enableBounceAnimation, true, false),
        field("cardBackgroundOpacity", &DockSettings::cardBackgroundOpacity, 1, 0.4),
        field("cardGlimmerEnabled", &DockSettings::showCardGlimmer, true, false),
        field("fileTrayShowBackgrounds", &DockSettings::showFileTrayBackgrounds, true, false),
        field("tintIconCardsWithAppColors", &DockSettings::tintIconCardsWithAppColors, true, false),
        field("enableHoverHaptic", &DockSettings::enableHoverHaptic, false, true),
        field("enableIconGestures", &DockSettings::enableIconGestures, false, true),
        field("enableTooltips", &DockSettings::enableTooltips, true, false),
        field("dockExternalDropBehavior", &DockSettings::externalDropBehavior, DockExternalDropBehavior::injectIntoDock,
              DockExternalDropBehavior::fileTray),
        field("enableFileTray", &DockSettings::enableFileTray, true, false),
        field("enableScrollToOpenFileTray", &DockSettings::enableScrollToOpenFileTray, true, false),
        field("iconSpacing", &DockSettings::iconSpacing, 4, 10),
        field("iconRowOuterPadding", &DockSettings::iconRowOuterPadding, 0, 3),
        field("widgetGap", &DockSettings::widgetGap, 4, 12),
        field("dockBackgroundRadius", &DockSettings::dockBackgroundRadius, 14, 22),
        field("dockBackgroundStyleDockOnly", &DockSettings::dockBackgroundStyleDockOnly, false, true),
        field("panelBackgroundStyle", &DockSettings::panelBackgroundStyle, DockBackgroundStyle::liquidGlass,
              DockBackgroundStyle::solidColor),
        field("dockBackgroundBorderOpacity", &DockSettings::dockBackgroundBorderOpacity, 0.5, 0.2),
        field("dockBackgroundBorderWidth", &DockSettings::dockBackgroundBorderWidth, 1, 2.5),
        field("panelBackgroundBorderOpacity", &DockSettings::panelBackgroundBorderOpacity, 0.5, 0.9),
        field("panelBackgroundBorderWidth", &DockSettings::panelBackgroundBorderWidth, 1, 3),
        field("dockBackgroundLightOverlay", &DockSettings::dockBackgroundLightOverlay, 0.15, 0.45),
        field("dockBackgroundMaterial", &DockSettings::dockBackgroundMaterial, DockBackgroundMaterial::ultraThin,
              DockBackgroundMaterial::thick),
        field("dockBackgroundStyle", &DockSettings::dockBackgroundStyle, DockBackgroundStyle::liquidGlass,
              DockBackgroundStyle::frostedMaterial),
        field("dockLiquidGlassFlavor", &DockSettings::dockLiquidGlassFlavor, DockLiquidGlassFlavor::controlCenter,
              DockLiquidGlassFlavor::sidebar),
        field("dockLiquidCrestEnabled", &DockSettings::dockLiquidCrestEnabled, false, true),
        field("glassBackingOpacity", &DockSettings::glassBackingOpacity, 0.18, 0.6),
        field("solidBackgroundColor", &DockSettings::solidBackgroundColor, kDefaultBackground,
              CodableColor{0.9, 0.2, 0.1}),
        field("sizeBarsInsideDockContainer", &DockSettings::sizeBarsInsideDockContainer, true, false),
        field("cardCornerRadiusExtra", &DockSettings::cardCornerRadiusExtra, 0, 5),
        field("profileButtonMode", &DockSettings::profileButtonMode, ProfileButtonMode::panel,
              ProfileButtonMode::inline_),
        field("compactProfileButton", &DockSettings::compactProfileButton, true, false),
        field("profileButtonIconStyling", &DockSettings::profileButtonIconStyling, false, true),
        field("showProfileButtonDots", &DockSettings::showProfileButtonIndicator, false, true),
        field("displayProfileMapping", &DockSettings::displayProfileMapping, QMap<QString, QString>{},
              QMap<QString, QString>{{"A-1-2", "work"}}),
    };
}

class DockSettingsField : public ::testing::TestWithParam<Row> {};

TEST_P(DockSettingsField, StartsAtTheKeysDefaultAndCopiesAStoredValue) {
    const Row& row = GetParam();
    Store store;
    const DockSettings before = DockSettings::current(store.defaults);
    EXPECT_TRUE(row.holdsDefault(before));

    row.storeOther(store.defaults);
    const DockSettings after = DockSettings::current(store.defaults);
    EXPECT_TRUE(row.holdsOther(after));
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(after == DockSettings::current(store.defaults));
}

INSTANTIATE_TEST_SUITE_P(EveryStoredField, DockSettingsField, ::testing::ValuesIn(dockFields()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.key); });

TEST(DockSettingsSnapshot, WithNothingStoredHoldsTheDefaultsOfTheDerivedFields) {
    Store store;
    const DockSettings settings = DockSettings::current(store.defaults);
    EXPECT_FALSE(settings.showSettingsIcon);
    EXPECT_TRUE(settings.hasLeadingFixedContent);
    EXPECT_FALSE(settings.hasTrailingFixedContent);
    EXPECT_TRUE(settings.widgetStackSettings == WidgetStackSettings::current(store.defaults));
}

TEST(DockSettingsSnapshot, AStoredTopEdgeReadsAsBottomEverywhere) {
    Store store;
    store.defaults.set(SettingsKeys::dockPosition(), DockPosition::top);
    store.defaults.set(SettingsKeys::displayDockPositionMapping(),
                       Positions{{"A-1-top", DockPosition::top},
                                 {"A-1-left", DockPosition::left},
                                 {"A-1-right", DockPosition::right}});
    const DockSettings settings = DockSettings::current(store.defaults);
    EXPECT_EQ(settings.appearance.dockPosition, DockPosition::bottom);
    const Positions expected{{"A-1-top", DockPosition::bottom},
                             {"A-1-left", DockPosition::left},
                             {"A-1-right", DockPosition::right}};
    EXPECT_TRUE(settings.displayDockPositionMapping == expected);
    // The stored values themselves stay as the user set them.
    EXPECT_EQ(store.defaults.get(SettingsKeys::dockPosition()), DockPosition::top);
}

struct FixedContentCase {
    bool showProfileButton;
    bool showSettingsIconInDock;
    bool settingsWindowVisible;
    bool showSettingsIcon;
    bool hasLeadingFixedContent;
};

TEST(DockSettingsSnapshot, DerivedFixedContentFollowsTheProfileAndGearButtons) {
    const FixedContentCase cases[] = {
        {false, false, false, false, false}, {false, false, true, false, false},
        {false, true, false, false, false},  {false, true, true, true, true},
        {true, false, false, false, true},   {true, false, true, false, true},
        {true, true, false, false, true},    {true, true, true, true, true},
    };
    for (const FixedContentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.showProfileButton << ", gear option "
                                        << c.showSettingsIconInDock << ", window " << c.settingsWindowVisible);
        Store store;
        store.defaults.set(Key<bool>{"showProfileButton", true}, c.showProfileButton);
        store.defaults.set(Key<bool>{"showSettingsIconInDock", true}, c.showSettingsIconInDock);
        store.defaults.set(Key<bool>{"settingsWindowVisible", false}, c.settingsWindowVisible);
        const DockSettings settings = DockSettings::current(store.defaults);
        EXPECT_EQ(settings.showSettingsIcon, c.showSettingsIcon);
        EXPECT_EQ(settings.hasLeadingFixedContent, c.hasLeadingFixedContent);
        EXPECT_FALSE(settings.hasTrailingFixedContent);
    }
}

TEST(DockSettingsSnapshot, OpeningTheSettingsWindowShowsTheGearButton) {
    Store store;
    store.defaults.set(SettingsKeys::showProfileButton(), false);
    EXPECT_FALSE(DockSettings::current(store.defaults).hasLeadingFixedContent);
    store.defaults.set(SettingsKeys::settingsWindowVisible(), true);
    const DockSettings opened = DockSettings::current(store.defaults);
    EXPECT_TRUE(opened.showSettingsIcon);
    EXPECT_TRUE(opened.hasLeadingFixedContent);
}

TEST(DockSettingsSnapshot, AWidgetStackChangeMakesSnapshotsUnequal) {
    Store store;
    const DockSettings before = DockSettings::current(store.defaults);
    store.defaults.set(SettingsKeys::widgetStackStyle(), WidgetStackStyle::dot);
    const DockSettings after = DockSettings::current(store.defaults);
    EXPECT_EQ(after.widgetStackSettings.stackStyle, WidgetStackStyle::dot);
    EXPECT_FALSE(after == before);
}

TEST(DockSettingsSnapshot, ASharedHoverKeyReachesTheDockAndTheWidgetStacks) {
    Store store;
    store.defaults.set(Key<double>{"hoverActivateDelay", 0.3}, 1.25);
    const DockSettings settings = DockSettings::current(store.defaults);
    EXPECT_EQ(settings.hoverActivateDelay, 1.25);
    EXPECT_EQ(settings.widgetStackSettings.hoverActivateDelay, 1.25);
}

TEST(DockSettingsSnapshot, CurrentReadsTheStandardStoreOfThePlatform) {
    platform::test::SimScope sim;
    Defaults::standard().set(SettingsKeys::dockIconSize(), 72.0);
    EXPECT_EQ(DockSettings::current().appearance.iconSize, 72);
    EXPECT_EQ(DockSettings::current().widgetStackSettings.longPressDelay, 0.3);
}

}  // namespace
