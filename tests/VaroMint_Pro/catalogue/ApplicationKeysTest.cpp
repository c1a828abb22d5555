#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using catalogue_test::KeyRow;
using varomint::DockPosition;
using namespace varomint::SettingsKeys;

namespace {

class ApplicationKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> applicationKeys() {
    return {
        {hasCompletedOnboarding(), "hasCompletedOnboarding", false},
        {showMenuBarIcon(), "showMenuBarIcon", true},
        {showSettingsIconInDock(), "showSettingsIconInDock", true},
        {settingsWindowVisible(), "settingsWindowVisible", false},
        {knownSettingsSearchIDs(), "knownSettingsSearchIDs", ValueList{}},
        {seenNewSettingIDs(), "seenNewSettingIDs", ValueList{}},
        {appIconSelection(), "appIconSelection", "current"},
        {preferredFileManager(), "preferredFileManager", "systemDefault"},
        {customFileManagerBundleId(), "customFileManagerBundleId", ""},
        {preferredCalendarAppBundleId(), "preferredCalendarAppBundleId", ""},
        {automaticBackupsEnabled(), "automaticBackupsEnabled", true},
        {lastAutomaticBackupDate(), "lastAutomaticBackupDate", Value()},
        {updateChannel(), "updateChannel", "stable"},
        {enableAutoHide(), "enableAutoHide", false},
        {dockAutoHideMode(), "dockAutoHideMode", "\"always\""},
        {autoHideRevealOnlyInDockArea(), "autoHideRevealOnlyInDockArea", true},
        {autoHideRevealInMissionControl(), "autoHideRevealInMissionControl", false},
        {autoHideShowDelay(), "autoHideShowDelay", 0.2},
        {autoHideAnimationDuration(), "autoHideAnimationDuration", 0.25},
        {panelPresentationSpeed(), "panelPresentationSpeed", 0.26},
        {panelPresentationStyle(), "panelPresentationStyle", "scale"},
        {hideInFullscreen(), "hideInFullscreen", true},
        {hideInFullscreenMaximizedWindows(), "hideInFullscreenMaximizedWindows", true},
        {avoidDockOverlap(), "avoidDockOverlap", false},
        {avoidDockOverlapFlush(), "avoidDockOverlapFlush", false},
        {overlapAvoidanceExcludedApps(), "overlapAvoidanceExcludedApps", ValueList{}},
        {nativeDockDisabled(), "nativeDockDisabled", false},
        {nativeDockPosition(), "nativeDockPosition", "bottom"},
        {restoreNativeDockOnQuit(), "restoreNativeDockOnQuit", false},
        {nativeDockWasAutohidden(), "nativeDockWasAutohidden", false},
        {dockScreenMode(), "dockScreenMode", "\"allScreens\""},
        {displayDockEnabledMapping(), "displayDockEnabledMapping", ValueMap{}},
        {dockPosition(), "dockPosition", "\"bottom\""},
        {displayDockPositionMapping(), "displayDockPositionMapping", ValueMap{}},
        {activeProfileId(), "activeProfileId", "default"},
        {displayProfileMapping(), "displayProfileMapping", ValueMap{}},
        {dockStyle(), "dockStyle", "floating"},
    };
}

TEST_F(ApplicationKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(applicationKeys());
}

TEST_F(ApplicationKeysTest, DefaultProfileListHoldsTheBuiltInDefaultProfile) {
    EXPECT_EQ(dockProfiles().name(), "dockProfiles");
    const QList<varomint::DockProfile> profiles = defaults.get(dockProfiles());
    ASSERT_EQ(profiles.size(), 1);
    const varomint::DockProfile& profile = profiles.front();
    EXPECT_EQ(profile.id, "default");
    EXPECT_EQ(profile.id, defaults.get(activeProfileId()));
    EXPECT_EQ(profile.name, "Default");
    EXPECT_EQ(profile.icon, "house");
    EXPECT_EQ(profile.configuration, varomint::DockConfiguration::builtInDefault(varomint::DockItem::App{
                                         "com.apple.finder", "Finder", std::nullopt, std::nullopt}));
    EXPECT_TRUE(profile.isEnabled);
    EXPECT_EQ(profile.customIconPath, std::nullopt);
    EXPECT_EQ(profile.backgroundImagePath, std::nullopt);
    EXPECT_TRUE(profile.linkedAppBundleIds().isEmpty());
    EXPECT_EQ(profile.backgroundImageOpacity, 0.3);
    EXPECT_EQ(profile.backgroundImageScale, 1.0);
    EXPECT_TRUE(profile.highlightedAppGradients.isEmpty());
    EXPECT_TRUE(profile.appCardTints.isEmpty());

    // Registered as an array holding one JSON text per profile.
    const Value registered = domain.registeredValue("dockProfiles");
    ASSERT_TRUE(registered.isList());
    ASSERT_EQ(registered.list().size(), 1);
    EXPECT_TRUE(registered.list().front().isString());
}

TEST_F(ApplicationKeysTest, LastBackupDateIsEmptyUntilWrittenAndEmptyRemovesIt) {
    EXPECT_EQ(defaults.get(lastAutomaticBackupDate()), std::nullopt);
    EXPECT_FALSE(domain.registeredValue("lastAutomaticBackupDate").isValid());

    const QDateTime backup = QDateTime::fromMSecsSinceEpoch(1741941000000, QTimeZone::utc());
    defaults.set(lastAutomaticBackupDate(), backup);
    EXPECT_TRUE(domain.persistentDomain().value("lastAutomaticBackupDate").isDate());
    EXPECT_EQ(defaults.get(lastAutomaticBackupDate()), backup);

    defaults.set(lastAutomaticBackupDate(), std::nullopt);
    EXPECT_FALSE(domain.persistentDomain().contains("lastAutomaticBackupDate"));
}

TEST_F(ApplicationKeysTest, BareEdgeWordReadsByEachKeysStoredForm) {
    // As the command-line defaults tool would write it.
    domain.set("dockPosition", "left");
    domain.set("nativeDockPosition", "left");
    EXPECT_EQ(defaults.get(dockPosition()), DockPosition::bottom);
    EXPECT_EQ(defaults.get(nativeDockPosition()), varomint::NativeDockPosition::left);

    domain.set("dockPosition", "\"right\"");
    EXPECT_EQ(defaults.get(dockPosition()), DockPosition::right);
}

TEST_F(ApplicationKeysTest, PerDisplayEdgesAreStoredAsQuotedRawValues) {
    defaults.set(displayDockPositionMapping(), {{"610-41186-0", DockPosition::left}, {"B2C4", DockPosition::top}});
    EXPECT_EQ(domain.persistentDomain().value("displayDockPositionMapping"),
              Value(ValueMap{{"610-41186-0", "\"left\""}, {"B2C4", "\"top\""}}));
}

// The snapshot the dock reads: a display without entries follows the global keys; its own
// entry overrides them for it alone; a stored top is shown at the bottom.
TEST_F(ApplicationKeysTest, DisplayWithoutEntriesFollowsTheGlobalKeys) {
    const auto read = [this] { return varomint::DockSettings::current(defaults); };
    EXPECT_EQ(read().dockPositionForDisplay("610-41186-0"), DockPosition::bottom);
    EXPECT_EQ(read().pinOffsetForDisplay("610-41186-0"), 100.0);

    defaults.set(dockPosition(), DockPosition::left);
    defaults.set(dockPinOffset(), 240.0);
    EXPECT_EQ(read().dockPositionForDisplay("610-41186-0"), DockPosition::left);
    EXPECT_EQ(read().pinOffsetForDisplay("610-41186-0"), 240.0);
}

TEST_F(ApplicationKeysTest, DisplayEntryOverridesTheGlobalKeyForThatDisplayOnly) {
    defaults.set(dockPosition(), DockPosition::left);
    defaults.set(displayDockPositionMapping(), {{"D1", DockPosition::right}});
    defaults.set(displayDockPinOffsetMapping(), {{"D1", 30.0}});
    const varomint::DockSettings s = varomint::DockSettings::current(defaults);
    EXPECT_EQ(s.dockPositionForDisplay("D1"), DockPosition::right);
    EXPECT_EQ(s.pinOffsetForDisplay("D1"), 30.0);
    EXPECT_EQ(s.dockPositionForDisplay("D2"), DockPosition::left);
    EXPECT_EQ(s.pinOffsetForDisplay("D2"), 100.0);
}

TEST_F(ApplicationKeysTest, StoredTopIsShownAtTheBottom) {
    defaults.set(dockPosition(), DockPosition::top);
    EXPECT_EQ(varomint::DockSettings::current(defaults).dockPositionForDisplay("D1"), DockPosition::bottom);

    defaults.set(dockPosition(), DockPosition::right);
    defaults.set(displayDockPositionMapping(), {{"D1", DockPosition::top}});
    EXPECT_EQ(varomint::DockSettings::current(defaults).dockPositionForDisplay("D1"), DockPosition::bottom);
    EXPECT_EQ(defaults.get(displayDockPositionMapping()).value("D1"), DockPosition::top);
}

}  // namespace
