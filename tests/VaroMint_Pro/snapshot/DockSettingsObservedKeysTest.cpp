#include "SnapshotTestSupport.h"

#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace varomint;
using snapshot_test::Store;

namespace {

QStringList names(const SettingsKeyList& keys) {
    QStringList result;
    for (const AnySettingsKey& key : keys) result << key.name();
    return result;
}

TEST(DockSettingsObservedKeys, ListsTheSnapshotKeysInOrder) {
    const QStringList expected{
        "dockPosition", "displayDockPositionMapping", "dockIconSize", "forceIdealIconSize",
        "dockAdornmentTextSize", "enableAutoHide", "dockAutoHideMode", "autoHideRevealOnlyInDockArea",
        "autoHideRevealInMissionControl", "dockStyle", "dockReflectiveShelf", "enableMagnification",
        "magnificationScale", "showProfileButton", "showWidgets", "showDockEndTrash",
        "showSeparatorAfterLeadingWidgets", "showSeparatorBeforeTrailingWidgets", "autoHideShowDelay",
        "autoHideAnimationDuration", "hideInFullscreen", "hideInFullscreenMaximizedWindows", "dockScreenMargin",
        "dockEdgePadding", "dockPinEnabled", "dockPinEnd", "dockPinOffset", "displayDockPinOffsetMapping",
        "enableKeyboardShortcuts", "magnificationDistance", "magnificationStyle", "widgetMagnificationScope",
        "magnifyDockControls", "enableWindowPreviews", "dockPreviewHideOnIconClick", "showDockSeparators",
        "enableHandoff", "showRunningApps", "runningAppsExcludedProfileIds", "showWindowlessRunningApps",
        "showAppLessMinimizedWindows", "surfaceAllMinimizedWindows", "showGroupedAppsWhenRunning",
        "sortOpenAppGroupMembersFirst", "runningAppSortOrder", "hiddenRunningApps", "ungroupedWindowApps",
        "ungroupedWindowTitleLabels", "iconInsetPadding", "customIconScales", "hoverToActivate",
        "hoverActivateExcludedCategories", "hoverActivateDelay", "instantHoverWhenPanelOpen",
        "keepMagnificationWithPanels", "longPressDelay", "middleClickAction", "runningAppIndicatorStyle",
        "enhancedRunningIndicators", "showSingleWindowDot", "focusedAppHandleBar", "dimMinimizedIcons",
        "minimizedIconDimOpacity", "enableNotificationBadges", "dockClickAction", "singleWindowFallback",
        "expandFolderContents", "enableFolderFanOut", "folderClickShowsContents", "folderBadgeEnabledPaths",
        "trashClickShowsMenu", "enableBounceAnimation", "cardBackgroundOpacity", "cardGlimmerEnabled",
        "fileTrayShowBackgrounds", "tintIconCardsWithAppColors", "enableHoverHaptic", "enableIconGestures",
        "enableTooltips", "dockExternalDropBehavior", "enableFileTray", "enableScrollToOpenFileTray",
        "iconSpacing", "iconRowOuterPadding", "widgetGap", "dockBackgroundRadius", "dockBackgroundStyleDockOnly",
        "panelBackgroundStyle", "dockBackgroundBorderOpacity", "dockBackgroundBorderWidth",
        "panelBackgroundBorderOpacity", "panelBackgroundBorderWidth", "dockBackgroundLightOverlay",
        "dockBackgroundMaterial", "dockBackgroundStyle", "dockLiquidGlassFlavor", "dockLiquidCrestEnabled",
        "glassBackingOpacity", "solidBackgroundColor", "sizeBarsInsideDockContainer", "cardCornerRadiusExtra",
        "widgetCardBackgroundOpacity", "widgetCardGlimmerEnabled", "widgetCardBackgroundFill",
        "widgetCardBackgroundColor", "widgetCardBackgroundImagePath", "widgetCardBackgroundImageScale",
        "widgetCardCustomBackgroundOpacity", "controlPanelHoverToActivate", "actionButtonConfiguration",
        "showActionButtonBackgrounds", "actionButtonSpacing", "marketplaceWidgetGeneration",
        "marketplaceWidgetIdsWithUpdates", "widgetAutoReturnDelay", "widgetStackStyle",
        "widgetStackPageIndicatorStyle", "displayProfileMapping", "showSettingsIconInDock",
        "settingsWindowVisible", "profileButtonMode", "compactProfileButton", "profileButtonIconStyling",
        "showProfileButtonDots"};
    EXPECT_EQ(names(DockSettings::observedKeys()), expected);
    EXPECT_EQ(&DockSettings::observedKeys(), &DockSettings::observedKeys());
}

TEST(DockSettingsObservedKeys, AreExactlyTheKeysASnapshotReads) {
    Store store;
    DockSettings::current(store.defaults);
    const QStringList observed = names(DockSettings::observedKeys());
    EXPECT_EQ(store.domain.readKeys(), QSet<QString>(observed.cbegin(), observed.cend()));
}

platform::Task<void> countChanges(platform::AsyncStream<Defaults::Changed> stream, std::shared_ptr<int> count) {
    for (;;) {
        std::optional<Defaults::Changed> change = co_await stream.next();
        if (!change) break;
        ++*count;
    }
}

// The dock's side of the snapshot: a change stream over the observed keys, without an initial
// element, consumed on the main queue.
class DockSettingsChangeStream : public ::testing::Test {
protected:
    void SetUp() override {
        handle = platform::spawn(exec.main(),
                                 countChanges(store.defaults.changes(DockSettings::observedKeys(), {}), changes));
        exec.runUntilIdle();
    }
    void TearDown() override {
        handle.cancel();
        exec.runUntilIdle();
    }

    Store store;
    platform::VirtualClock clock;
    platform::VirtualExecutor exec{clock};
    std::shared_ptr<int> changes = std::make_shared<int>(0);
    platform::TaskHandle<void> handle;
};

TEST_F(DockSettingsChangeStream, StartsWithoutAnElement) { EXPECT_EQ(*changes, 0); }

TEST_F(DockSettingsChangeStream, AWriteOfAListedKeyYieldsOneElement) {
    const char* listed[] = {"trashClickShowsMenu", "widgetCardBackgroundOpacity", "marketplaceWidgetGeneration",
                            "settingsWindowVisible", "dockIconSize"};
    int expected = 0;
    for (const char* key : listed) {
        SCOPED_TRACE(key);
        store.domain.set(QString::fromLatin1(key), platform::Value(qint64(1)));
        exec.runUntilIdle();
        EXPECT_EQ(*changes, ++expected);
    }
}

TEST_F(DockSettingsChangeStream, AWriteOfAnUnlistedKeyYieldsNothing) {
    store.domain.set("panelSpacing", platform::Value(12.0));
    store.domain.set("dockScreenMode", platform::Value(QStringLiteral("\"mainScreen\"")));
    exec.runUntilIdle();
    EXPECT_EQ(*changes, 0);
}

TEST_F(DockSettingsChangeStream, HidingPreviewsOnIconClickAloneRebuildsADifferentSnapshot) {
    const DockSettings held = DockSettings::current(store.defaults);
    store.defaults.set(SettingsKeys::dockPreviewHideOnIconClick(), false);
    exec.runUntilIdle();
    ASSERT_EQ(*changes, 1);
    const DockSettings rebuilt = DockSettings::current(store.defaults);
    EXPECT_FALSE(rebuilt.dockPreviewHideOnIconClick);
    EXPECT_FALSE(rebuilt == held);
}

}  // namespace
