#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/PerDisplaySettings.h"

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

TEST_F(ApplicationKeysTest, DisplayWithoutEntriesFollowsTheGlobalKeys) {
    EXPECT_TRUE(varomint::displayHasDock(defaults, "610-41186-0", false));
    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "610-41186-0"), DockPosition::bottom);
    EXPECT_EQ(varomint::profileIdForDisplay(defaults, "610-41186-0"), "default");
    EXPECT_EQ(varomint::dockPinOffsetForDisplay(defaults, "610-41186-0"), 100.0);

    defaults.set(dockPosition(), DockPosition::left);
    defaults.set(activeProfileId(), "work");
    defaults.set(dockPinOffset(), 240.0);
    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "610-41186-0"), DockPosition::left);
    EXPECT_EQ(varomint::profileIdForDisplay(defaults, "610-41186-0"), "work");
    EXPECT_EQ(varomint::dockPinOffsetForDisplay(defaults, "610-41186-0"), 240.0);
}

TEST_F(ApplicationKeysTest, DisplayEntryOverridesTheGlobalKeyForThatDisplayOnly) {
    defaults.set(dockPosition(), DockPosition::left);
    defaults.set(displayDockPositionMapping(), {{"D1", DockPosition::right}});
    defaults.set(displayProfileMapping(), {{"D1", "travel"}});
    defaults.set(displayDockPinOffsetMapping(), {{"D1", 30.0}});

    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "D1"), DockPosition::right);
    EXPECT_EQ(varomint::profileIdForDisplay(defaults, "D1"), "travel");
    EXPECT_EQ(varomint::dockPinOffsetForDisplay(defaults, "D1"), 30.0);
    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "D2"), DockPosition::left);
    EXPECT_EQ(varomint::profileIdForDisplay(defaults, "D2"), "default");
    EXPECT_EQ(varomint::dockPinOffsetForDisplay(defaults, "D2"), 100.0);
}

TEST_F(ApplicationKeysTest, StoredTopIsShownAtTheBottom) {
    defaults.set(dockPosition(), DockPosition::top);
    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "D1"), DockPosition::bottom);

    defaults.set(dockPosition(), DockPosition::right);
    defaults.set(displayDockPositionMapping(), {{"D1", DockPosition::top}});
    EXPECT_EQ(varomint::dockPositionForDisplay(defaults, "D1"), DockPosition::bottom);
    EXPECT_EQ(defaults.get(displayDockPositionMapping()).value("D1"), DockPosition::top);
}

TEST_F(ApplicationKeysTest, WhichDisplaysGetADock) {
    struct Case {
        const char* what;
        varomint::DockScreenMode mode;
        QMap<QString, bool> enabled;
        bool isMain;
        bool hasDock;
    };
    using varomint::DockScreenMode;
    const Case cases[] = {
        {"all screens, no entry", DockScreenMode::allScreens, {}, false, true},
        {"all screens, turned off", DockScreenMode::allScreens, {{"D1", false}}, true, false},
        {"all screens, turned on", DockScreenMode::allScreens, {{"D1", true}}, false, true},
        {"main screen ignores an off entry", DockScreenMode::mainScreen, {{"D1", false}}, true, true},
        {"main screen ignores an on entry", DockScreenMode::mainScreen, {{"D1", true}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        defaults.set(dockScreenMode(), c.mode);
        defaults.set(displayDockEnabledMapping(), c.enabled);
        EXPECT_EQ(varomint::displayHasDock(defaults, "D1", c.isMain), c.hasDock);
    }
}

}  // namespace
