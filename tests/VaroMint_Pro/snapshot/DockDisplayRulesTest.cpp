#include "SnapshotTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <gtest/gtest.h>

#include <optional>

using namespace varomint;

namespace {

using Positions = QMap<QString, DockPosition>;

struct EdgeCase {
    const char* name;
    Positions mapping;
    DockPosition fallback;
    DockPosition expected;
};

TEST(DockPositionForDisplay, TakesTheDisplaysEntryElseTheFallbackAndNeverTheTop) {
    const QString display = "610-41170-1";
    const EdgeCase cases[] = {
        {"empty map", {}, DockPosition::left, DockPosition::left},
        {"other display only", {{"610-41170-2", DockPosition::right}}, DockPosition::left, DockPosition::left},
        {"own entry", {{"610-41170-1", DockPosition::right}}, DockPosition::left, DockPosition::right},
        {"own entry top", {{"610-41170-1", DockPosition::top}}, DockPosition::left, DockPosition::bottom},
        {"fallback top", {}, DockPosition::top, DockPosition::bottom},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolveDockPositionForDisplay(display, c.mapping, c.fallback), c.expected);

        DockSettings snapshot;
        snapshot.appearance.dockPosition = c.fallback;
        snapshot.displayDockPositionMapping = c.mapping;
        EXPECT_EQ(snapshot.dockPositionForDisplay(display), c.expected);
    }
}

TEST(DockPositionForDisplay, AStoredPerDisplayTopComesOutAtTheBottom) {
    snapshot_test::Store store;
    store.defaults.set(SettingsKeys::dockPosition(), DockPosition::right);
    store.defaults.set(SettingsKeys::displayDockPositionMapping(), Positions{{"610-41170-1", DockPosition::top}});
    const DockSettings settings = DockSettings::current(store.defaults);
    EXPECT_EQ(settings.dockPositionForDisplay("610-41170-1"), DockPosition::bottom);
    EXPECT_EQ(settings.dockPositionForDisplay("610-41170-9"), DockPosition::right);
}

struct ScreenCase {
    const char* name;
    DockScreenMode mode;
    QMap<QString, bool> mapping;
    std::optional<ScreenIdentity> mainDisplayScreen;
    bool expected;
};

TEST(DockEnabledOnScreen, FollowsTheModeAndThePerDisplaySwitch) {
    const ScreenIdentity screen{"610-41170-7", 2};
    const ScreenIdentity main{"610-41170-1", 1};
    const ScreenCase cases[] = {
        {"all screens, no entry", DockScreenMode::allScreens, {}, main, true},
        {"all screens, other entry", DockScreenMode::allScreens, {{"610-41170-1", false}}, main, true},
        {"all screens, entry off", DockScreenMode::allScreens, {{"610-41170-7", false}}, main, false},
        {"all screens, entry on", DockScreenMode::allScreens, {{"610-41170-7", true}}, main, true},
        {"all screens, no main screen", DockScreenMode::allScreens, {}, std::nullopt, true},
        {"main screen, another screen", DockScreenMode::mainScreen, {}, main, false},
        {"main screen, it is the main one", DockScreenMode::mainScreen, {}, screen, true},
        {"main screen, same number", DockScreenMode::mainScreen, {}, ScreenIdentity{"other", 2}, true},
        {"main screen, entry ignored", DockScreenMode::mainScreen, {{"610-41170-7", false}}, screen, true},
        {"main screen, none found", DockScreenMode::mainScreen, {}, std::nullopt, false},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isDockEnabledOnScreen(screen, c.mainDisplayScreen, c.mode, c.mapping), c.expected);
    }
}

}  // namespace
