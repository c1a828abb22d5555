#include "FacadeFixture.h"

namespace facade_test {
namespace {

struct Checkpoint {
    platform::Duration at;  // since the launch request
    bool launching;
};

struct LaunchCase {
    const char* name;
    platform::sim::ApplicationState application;
    bool excluded;
    std::vector<Checkpoint> checkpoints;
};

class LaunchingTest : public FacadeTest {};

TEST_F(LaunchingTest, AnApplicationIsLaunchingUntilItsFirstWindowOrThreeSecondsAfterItsLaunch) {
    using Policy = platform::Application::ActivationPolicy;
    const LaunchCase cases[] = {
        {"no window: out 3.0 s after launch finished",
         app(700, "com.example.Quiet", 1s),
         false,
         {{500ms, true}, {3900ms, true}, {4100ms, false}}},
        {"first window reported: out at once",
         app(701, "com.example.Notes", 1s, {window(7011, "Note")}),
         false,
         {{500ms, true}, {2500ms, false}}},
        {"already launched: never launching", app(702, "com.example.Quick"), false, {{0ms, false}, {500ms, false}}},
        {"excluded by bundle identifier", app(703, "com.example.Hidden", 1s), true, {{500ms, false}, {2s, false}}},
        {"floating agent", app(704, "com.apple.PIPAgent", 1s, {}, Policy::accessory), false,
         {{500ms, false}, {2s, false}}},
        {"screen capture agent", app(705, "com.apple.screencaptureui", 1s, {}, Policy::accessory), false,
         {{500ms, false}, {2s, false}}},
    };
    startSettled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.excluded) facade().setExcludedBundleIDs({c.application.bundleIdentifier});
        ASSERT_TRUE(sim.desktop().launchApplication(c.application));
        const platform::Duration start = sim.clock().uptime();
        for (const auto& point : c.checkpoints) {
            sim.exec().advanceTo(start + point.at);
            const auto running = this->running(qint32(c.application.pid));
            ASSERT_TRUE(running);
            EXPECT_EQ(facade().isLaunching(*running), point.launching)
                << "at " << std::chrono::duration_cast<std::chrono::milliseconds>(point.at).count() << " ms";
            EXPECT_EQ(pidsOf(facade().launchingApplications()).contains(qint32(c.application.pid)), point.launching);
        }
        advance(5s);
        if (c.excluded) facade().setExcludedBundleIDs({});
    }
}

TEST_F(LaunchingTest, AFloatingAgentGetsNoWindowStoreEntry) {
    startSettled();
    ASSERT_TRUE(sim.desktop().launchApplication(
        app(704, "com.apple.PIPAgent", 1s, {}, platform::Application::ActivationPolicy::accessory)));
    advance(3s);
    const auto entries = store().entryPIDs();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), 704), 0);
    EXPECT_FALSE(pidsOf(facade().trackedApplications()).contains(704));
}

TEST_F(LaunchingTest, TrackedApplicationsAreTheRegularOnesInAscendingPidOrder) {
    startSettled();
    ASSERT_TRUE(sim.desktop().launchApplication(app(200, "com.example.Late", 0s, {window(2001, "Late")})));
    advance(2s);

    const QList<qint32> tracked = pidsOf(facade().trackedApplications());
    EXPECT_TRUE(std::is_sorted(tracked.begin(), tracked.end()));
    EXPECT_TRUE(tracked.contains(200));
    EXPECT_TRUE(tracked.contains(kMail));
    EXPECT_FALSE(tracked.contains(kDock));  // accessory
    EXPECT_TRUE(facade().windowedApplicationPIDs().contains(200));
}

TEST_F(LaunchingTest, TerminationDropsTheProcessFromEveryList) {
    startSettled();
    const auto state = facade().appWindowStateForPID(kTerminal);
    ASSERT_TRUE(state->hasWindows());
    const quint64 windowVersion = state->windowVersion();
    const quint64 badgeVersion = state->badgeVersion();

    ASSERT_TRUE(sim.desktop().terminateApplication(kTerminal));
    advance(1s);

    EXPECT_FALSE(pidsOf(facade().trackedApplications()).contains(kTerminal));
    EXPECT_FALSE(facade().windowedApplicationPIDs().contains(kTerminal));
    EXPECT_GT(state->windowVersion(), windowVersion);
    EXPECT_EQ(state->badgeVersion(), badgeVersion + 1);
    EXPECT_FALSE(state->hasWindows());
    const auto fresh = facade().appWindowStateForPID(kTerminal);
    EXPECT_NE(fresh, state);
    EXPECT_EQ(fresh->windowVersion(), 0u);
    EXPECT_EQ(fresh->badgeVersion(), 0u);
}

}  // namespace
}  // namespace facade_test
