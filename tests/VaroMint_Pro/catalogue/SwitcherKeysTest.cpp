#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using catalogue_test::KeyRow;
using namespace varomint::SettingsKeys;

namespace {

class SwitcherKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> switcherKeys() {
    return {
        {enableKeyboardShortcuts(), "enableKeyboardShortcuts", true},
        {enableAltTabWindowSwitcher(), "enableAltTabWindowSwitcher", false},
        {windowSwitcherPreviewTiming(), "windowSwitcherPreviewTiming", "fastTap"},
        {windowSwitcherSortOrder(), "windowSwitcherSortOrder", "recentlyUsed"},
        {windowSwitcherSortReversed(), "windowSwitcherSortReversed", false},
        {windowSwitcherPinnedBundleIds(), "windowSwitcherPinnedBundleIds", ValueList{}},
        {windowSwitcherCurrentSpaceOnly(), "windowSwitcherCurrentSpaceOnly", false},
        {windowSwitcherCurrentMonitorOnly(), "windowSwitcherCurrentMonitorOnly", false},
        {windowSwitcherIncludeHiddenWindows(), "windowSwitcherIncludeHiddenWindows", true},
        {windowSwitcherShowMinimizedHiddenLabels(), "windowSwitcherShowMinimizedHiddenLabels", true},
        {windowSwitcherShowWindowlessApps(), "windowSwitcherShowWindowlessApps", false},
        {windowSwitcherShowLastFocused(), "windowSwitcherShowLastFocused", false},
        {windowSwitcherIgnoreSingleWindowApps(), "windowSwitcherIgnoreSingleWindowApps", false},
        {windowSwitcherLimitToFrontmostApp(), "windowSwitcherLimitToFrontmostApp", false},
        {windowSwitcherStartOnSecondWindow(), "windowSwitcherStartOnSecondWindow", true},
        {windowSwitcherEnableMouseHoverSelection(), "windowSwitcherEnableMouseHoverSelection", true},
        {windowSwitcherKeepOpenAfterWindowAction(), "windowSwitcherKeepOpenAfterWindowAction", false},
        {windowSwitcherSearchEnabled(), "windowSwitcherSearchEnabled", false},
        {windowSwitcherSearchFuzziness(), "windowSwitcherSearchFuzziness", 3},
        {windowSwitcherSearchTriggerKey(), "windowSwitcherSearchTriggerKey", 44},
        {windowSwitcherFocusSearchOnOpen(), "windowSwitcherFocusSearchOnOpen", false},
        {windowSwitcherPlacementStrategy(), "windowSwitcherPlacementStrategy", "screenWithMouse"},
        {windowSwitcherPinnedScreenIdentifier(), "windowSwitcherPinnedScreenIdentifier", ""},
        {windowSwitcherHorizontalOffsetPercent(), "windowSwitcherHorizontalOffsetPercent", 0.0},
        {windowSwitcherVerticalOffsetPercent(), "windowSwitcherVerticalOffsetPercent", 0.0},
        {windowSwitcherAnchorToTop(), "windowSwitcherAnchorToTop", false},
        {windowSwitcherScrollDirection(), "windowSwitcherScrollDirection", "vertical"},
        {windowSwitcherMaxGridTracks(), "windowSwitcherMaxGridTracks", 8},
        {windowSwitcherIgnoreScreenLimit(), "windowSwitcherIgnoreScreenLimit", false},
    };
}

TEST_F(SwitcherKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(switcherKeys());
}

TEST_F(SwitcherKeysTest, PinnedApplicationsKeepTheirOrder) {
    defaults.set(windowSwitcherPinnedBundleIds(), {"com.apple.Terminal", "com.apple.Safari", "com.apple.Mail"});
    EXPECT_EQ(domain.persistentDomain().value("windowSwitcherPinnedBundleIds"),
              Value(ValueList{"com.apple.Terminal", "com.apple.Safari", "com.apple.Mail"}));
    EXPECT_EQ(defaults.get(windowSwitcherPinnedBundleIds()),
              (QList<QString>{"com.apple.Terminal", "com.apple.Safari", "com.apple.Mail"}));
}

TEST_F(SwitcherKeysTest, TriggerKeyOutsideTheKeyCodeRangeReadsAsTheDefault) {
    domain.set("windowSwitcherSearchTriggerKey", 50);
    EXPECT_EQ(defaults.get(windowSwitcherSearchTriggerKey()), 50);
    domain.set("windowSwitcherSearchTriggerKey", 70000);
    EXPECT_EQ(defaults.get(windowSwitcherSearchTriggerKey()), 44);
    domain.set("windowSwitcherSearchTriggerKey", -1);
    EXPECT_EQ(defaults.get(windowSwitcherSearchTriggerKey()), 44);
}

TEST_F(SwitcherKeysTest, AutomaticGridTrackCountIsHandedOnAsZero) {
    defaults.set(windowSwitcherMaxGridTracks(), 0);
    EXPECT_EQ(domain.persistentDomain().value("windowSwitcherMaxGridTracks"), Value(0));
    EXPECT_EQ(defaults.get(windowSwitcherMaxGridTracks()), 0);
}

}  // namespace
