#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using catalogue_test::KeyRow;
using varomint::FolderSortOrder;
using varomint::FolderViewStyle;
using namespace varomint::SettingsKeys;

namespace {

class MotionAndPreviewKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> motionAndPreviewKeys() {
    return {
        {enableFolderFanOut(), "enableFolderFanOut", true},
        {folderViewStyle(), "folderViewStyle", "list"},
        {folderClickShowsContents(), "folderClickShowsContents", false},
        {folderViewStyleOverrides(), "folderViewStyleOverrides", ValueMap{}},
        {fanOutIconSize(), "fanOutIconSize", 40.0},
        {folderSortOrders(), "folderSortOrders", ValueMap{}},
        {folderSortReversed(), "folderSortReversed", ValueMap{}},
        {folderSortDisabled(), "folderSortDisabled", ValueMap{}},
        {folderBadgeEnabledPaths(), "folderBadgeEnabledPaths", ValueList{}},
        {enableBounceAnimation(), "enableBounceAnimation", true},
        {globalAnimationSpeed(), "globalAnimationSpeed", 1.0},
        {enableTooltips(), "enableTooltips", true},
        {volumeScrollSensitivity(), "volumeScrollSensitivity", 1.0},
        {windowPreviewSortOrder(), "windowPreviewSortOrder", "recentlyUsed"},
        {windowPreviewSortReversed(), "windowPreviewSortReversed", false},
        {windowPreviewKeepFocusedFirst(), "windowPreviewKeepFocusedFirst", false},
        {centerMouseInFocusedWindow(), "centerMouseInFocusedWindow", false},
        {dockPreviewCurrentSpaceOnly(), "dockPreviewCurrentSpaceOnly", false},
        {dockPreviewCurrentMonitorOnly(), "dockPreviewCurrentMonitorOnly", false},
        {dockPreviewIncludeHiddenWindows(), "dockPreviewIncludeHiddenWindows", true},
        {dockPreviewShowMinimizedHiddenLabels(), "dockPreviewShowMinimizedHiddenLabels", true},
        {dockPreviewIgnoreSingleWindowApps(), "dockPreviewIgnoreSingleWindowApps", false},
        {dockPreviewGroupAppInstances(), "dockPreviewGroupAppInstances", true},
        {dockPreviewKeepOnAppTerminate(), "dockPreviewKeepOnAppTerminate", false},
        {dockPreviewHideOnIconClick(), "dockPreviewHideOnIconClick", true},
        {windowPreviewCacheDuration(), "windowPreviewCacheDuration", 30.0},
        {windowImageCaptureQuality(), "windowImageCaptureQuality", "nominal"},
        {windowPreviewImageScale(), "windowPreviewImageScale", 1.0},
        {previewExcludedApps(), "previewExcludedApps", ValueList{}},
    };
}

TEST_F(MotionAndPreviewKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(motionAndPreviewKeys());
}

TEST_F(MotionAndPreviewKeysTest, PerFolderMapsStoreRawValuesAndFlagsByPath) {
    defaults.set(folderViewStyleOverrides(), {{"/Users/ada/Downloads", FolderViewStyle::grid}});
    defaults.set(folderSortOrders(), {{"/Users/ada/Downloads", FolderSortOrder::size}});
    defaults.set(folderSortReversed(), {{"/Users/ada/Downloads", true}});
    const ValueMap stored = domain.persistentDomain();
    EXPECT_EQ(stored.value("folderViewStyleOverrides"), Value(ValueMap{{"/Users/ada/Downloads", "grid"}}));
    EXPECT_EQ(stored.value("folderSortOrders"), Value(ValueMap{{"/Users/ada/Downloads", "size"}}));
    EXPECT_EQ(stored.value("folderSortReversed"), Value(ValueMap{{"/Users/ada/Downloads", true}}));

    // An entry naming no case is dropped on reading; the others remain.
    domain.set("folderViewStyleOverrides", ValueMap{{"/a", "grid"}, {"/b", "carousel"}});
    const QMap<QString, FolderViewStyle> overrides = defaults.get(folderViewStyleOverrides());
    EXPECT_EQ(overrides, (QMap<QString, FolderViewStyle>{{"/a", FolderViewStyle::grid}}));
}

TEST_F(MotionAndPreviewKeysTest, SliderRangesDoNotBoundStoredValues) {
    domain.set("globalAnimationSpeed", 7.5);
    domain.set("fanOutIconSize", 12.0);
    EXPECT_EQ(defaults.get(globalAnimationSpeed()), 7.5);
    EXPECT_EQ(defaults.get(fanOutIconSize()), 12.0);
}

}  // namespace
