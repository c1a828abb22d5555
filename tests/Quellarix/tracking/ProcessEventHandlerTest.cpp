#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

TEST_F(TrackerTest, LaunchedAppWithoutWindowsIsRetrackedTwice) {
    startSettled();
    const auto launchedAt = elapsed();
    sim.desktop().launchApplication(app(700, "com.example.Late"));
    advance(20s);
    const auto times = logTimes("Tracking application", "pid=700");
    ASSERT_EQ(times.size(), 3u);
    // The debounced launch, then 3 s and 8 s after the previous attempt ended.
    EXPECT_NEAR(double((times[0] - launchedAt).count()), 300, 50);
    EXPECT_NEAR(double((times[1] - times[0]).count()), 3000, 100);
    EXPECT_NEAR(double((times[2] - times[1]).count()), 8000, 100);
}

TEST_F(TrackerTest, LaunchedAppTerminatedBeforeRetrackIsNotTrackedAgain) {
    startSettled();
    sim.desktop().launchApplication(app(700, "com.example.Late"));
    advance(1s);
    sim.desktop().terminateApplication(700);
    advance(20s);
    EXPECT_EQ(countLogs("Tracking application", "pid=700"), 1);
}

TEST_F(TrackerTest, TerminationRemovesEveryWindow) {
    startSettled();
    sim.desktop().terminateApplication(412);
    advance(1s);
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901, 902}));
    EXPECT_TRUE(storedIDs(412).empty());
}

TEST_F(TrackerTest, SpaceChangeScansAreRateLimited) {
    startSettled();
    // Uptime starts near 0, so the first space change is within 120 s of the last space scan.
    const int scansBefore = countLogs("Performing full window scan");
    for (int i = 0; i < 3; ++i) {
        sim.desktop().switchToSpace(i % 2 == 0 ? 5 : 1);
        advance(10s);
    }
    EXPECT_EQ(countLogs("Performing full window scan"), scansBefore);
    EXPECT_EQ(countLogs("Space-change scan rate-limited", "trailing=true"), 1);
    EXPECT_EQ(countLogs("Space-change scan rate-limited", "trailing=false"), 2);
    advance(120s);
    const auto scans = logTimes("Performing full window scan");
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_NEAR(double(scans[0].count()), 120000, 1500);
}

}  // namespace
}  // namespace tracking_test
