#include "TrackerFixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/sim/Faults.h"
#include "Quellarix/tracking/DestroyBurstState.h"
#include "Quellarix/tracking/WakeRecovery.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

using quellarix::WindowEvent;
using ms = std::chrono::milliseconds;

TEST_F(TrackerTest, StartScansOnceAndAttachesWatchers) {
    tracker->startTracking();
    tracker->startTracking();  // idempotent
    advance(1s);
    EXPECT_EQ(countLogs("Starting window tracking"), 1);
    EXPECT_EQ(countLogs("Performing full window scan"), 1);
    EXPECT_EQ(countLogs("Full scan complete", "apps=3"), 1);
    EXPECT_EQ(storedIDs(412), (std::vector<quint32>{901, 902}));
    EXPECT_EQ(storedIDs(180), (std::vector<quint32>{101}));
    EXPECT_EQ(eventsOf<WindowEvent::WindowAppeared>().size(), 3u);
    EXPECT_EQ(countLogs("Watching NotificationCenter UI", "pid=301"), 1);

    // An attached watcher turns a minimize into a store change after the settle and debounce.
    clearRecords();
    sim.desktop().setWindowMinimized(902, true);
    advance(1s);
    ASSERT_TRUE(stored(412, 902));
    EXPECT_TRUE(stored(412, 902)->isMinimized);
    EXPECT_EQ(eventsOf<WindowEvent::WindowChanged>().size(), 1u);
}

// Before any use was seen, the store lists windows as the window manager stacks them (the
// active window first), whatever order the start's scan found them in; a window used later
// goes before them all.
TEST_F(TrackerTest, WindowsNeverSeenUsedAreListedAsTheyAreStacked) {
    // Mail is active, Finder's window lies above its windows (as one kept above would).
    ASSERT_TRUE(sim.desktop().activateApplication(412));
    ASSERT_TRUE(sim.desktop().raiseWindow(901));
    ASSERT_TRUE(sim.desktop().raiseWindow(101));
    ASSERT_EQ(sim.desktop().frontmostPid(), 412);
    ASSERT_EQ(sim.desktop().focusedWindow(412), 901u);
    ASSERT_EQ(sim.desktop().windowOrder().mid(0, 3), (QList<quint32>{101, 901, 902}));
    const auto listed = [&] {
        std::vector<quint32> ids;
        for (const auto& w : tracker->repository().allWindows()) ids.push_back(w.id);
        return ids;
    };

    startSettled();
    EXPECT_EQ(listed(), (std::vector<quint32>{901, 101, 902}));

    advance(1s);
    tracker->emitWindowChanged(902, 412);
    EXPECT_EQ(listed(), (std::vector<quint32>{902, 901, 101}));
}

TEST_F(TrackerTest, StopOnStoppedTrackerLogsNothing) {
    tracker->stopTracking();
    EXPECT_EQ(countLogs("Stopping window tracking"), 0);
}

// The owner may release the tracker while the first scan waits for shareable content; the
// resumed scan must not run on a freed tracker (caught by the sanitizer build).
TEST_F(TrackerTest, TrackerReleasedDuringStartScanIsKeptUntilScanEnds) {
    sim.faults().on(QStringLiteral("shareableContent.get")).hang();
    tracker->startTracking();
    sim.exec().runUntilIdle();
    ASSERT_EQ(countLogs("Performing full window scan"), 1);
    ASSERT_EQ(countLogs("Full scan complete"), 0);

    const std::weak_ptr<quellarix::WindowTracker> weak = tracker;
    tracker->stopTracking();
    subscription.cancel();
    tracker.reset();
    advance(120s);  // each unanswered content request runs to its time-out
    EXPECT_EQ(countLogs("Full scan complete", "apps=3"), 1);
    EXPECT_TRUE(weak.expired());
    tracker = quellarix::WindowTracker::create(sim.platform());  // for the fixture's tear-down
}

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

TEST_F(TrackerTest, LogLinesQuoteApplicationNamesAndTitlesAsTheyAre) {
    // Placeholders in outside text are never filled by the values after them.
    startSettled();
    platform::sim::ApplicationState evil = app(700, "com.example.Evil", {window(7001, "Report %5 %6 %7")});
    evil.name = QStringLiteral("Evil %3 %2");
    sim.desktop().launchApplication(evil);
    advance(2s);
    EXPECT_EQ(countLogs("Tracking application", "pid=700, name=Evil %3 %2, policy=0"), 1);
    EXPECT_GE(countLogs("Application tracked", "pid=700, name=Evil %3 %2, windows="), 1);
    EXPECT_GE(countLogs("SCK window accepted", "id=7001, app=Evil %3 %2, pid=700, title=Report %5 %6 %7, onScreen=true"), 1);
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

TEST_F(TrackerTest, ExclusionPurgesAndLiftingRetracks) {
    startSettled();
    tracker->setExcludedBundleIDs({QStringLiteral("com.apple.mail")});
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901, 902}));
    EXPECT_EQ(countLogs("App excluded from accessibility", "pid=412, purgedWindows=2"), 1);
    EXPECT_TRUE(tracker->repository().excludedPIDs().contains(412));
    EXPECT_TRUE(storedIDs(412).empty());

    // Events of an excluded process are ignored, activity included.
    clearRecords();
    sim.desktop().openWindow(412, window(903, "New"));
    advance(1s);
    EXPECT_TRUE(events.empty());

    tracker->setExcludedBundleIDs({});
    advance(1s);
    EXPECT_EQ(storedIDs(412), (std::vector<quint32>{901, 902, 903}));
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

// Destroy intervals within a burst, and a new burst after a pause.
TEST(DestroyBurstStateTest, IntervalsGrowDuringBurstAndRestartAfterPause) {
    struct Case {
        ms at;
        ms interval;
        int count;
    };
    const Case cases[] = {{0ms, 50ms, 1},    {100ms, 100ms, 2}, {200ms, 200ms, 3}, {300ms, 400ms, 4},
                          {400ms, 800ms, 5}, {500ms, 800ms, 6}, {2500ms, 50ms, 1}};
    auto state = quellarix::DestroyBurstState::startingAt(0ms);
    for (const Case& c : cases) {
        state.record(c.at);
        EXPECT_EQ(state.currentInterval, c.interval) << c.at.count();
        EXPECT_EQ(state.eventCount, c.count) << c.at.count();
    }
}

TEST_F(TrackerTest, DestroyBurstIsHandledOnceItEnds) {
    startSettled();
    for (int i = 0; i < 4; ++i) {
        sim.desktop().closeWindow(i % 2 == 0 ? 901 : 902);
        advance(150ms);
        if (i == 1) break;
    }
    advance(3s);
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901, 902}));
    EXPECT_GE(countLogs("Destroy handler fired", "pid=412"), 1);
}

TEST_F(TrackerTest, WatcherAttachIsAbandonedAfterFiveRetries) {
    startSettled();
    auto refusing = app(720, "com.example.Stubborn", {window(7201, "Main")});
    refusing.ax.refuses = {QStringLiteral("AXWindowCreated")};
    sim.desktop().launchApplication(refusing);
    advance(60s);
    EXPECT_GE(countLogs("AX watcher setup deferred", "pid=720, reason=applicationLaunched"), 1);
    ASSERT_GE(countLogs("AX watcher setup abandoned after 5 attempts", "pid=720"), 1);
    EXPECT_EQ(countLogs("AX watcher attached on retry", "pid=720"), 0);

    // Once abandoned, a later failing attach is given up at once.
    logs.clear();
    sim.desktop().activateApplication(720);
    advance(100ms);
    EXPECT_EQ(countLogs("AX watcher setup deferred", "pid=720, reason=applicationActivated"), 1);
    EXPECT_EQ(countLogs("AX watcher setup abandoned after 5 attempts", "pid=720"), 1);
}

TEST_F(TrackerTest, WatcherAttachedOnRetryRetracks) {
    startSettled();
    auto slow = app(730, "com.example.Slow", {window(7301, "Main")});
    slow.ax.refuses = {QStringLiteral("AXWindowCreated")};
    sim.desktop().launchApplication(slow);
    advance(500ms);
    slow.ax.refuses = {};
    sim.desktop().updateApplication(slow);
    advance(5s);
    EXPECT_EQ(countLogs("AX watcher attached on retry", "pid=730, attempt=1"), 1);
}

TEST_F(TrackerTest, NotificationBannerChurnIsDebounced) {
    startSettled();
    sim.desktop().openWindow(301, window(3011, "Banner"));
    advance(1s);
    EXPECT_EQ(eventsOf<WindowEvent::NotificationBannerChanged>().size(), 1u);
}

// Canary probes after waits of 1, 2, 4 and 8 s; the scan follows the first success.
TEST(WakeRecoveryTest, CanaryScheduleAndBudget) {
    struct Case {
        int passesAt;  // 0: never
        std::vector<ms> probes;
        quellarix::WakeRecovery::CanaryOutcome outcome;
    };
    using Outcome = quellarix::WakeRecovery::CanaryOutcome;
    const Case cases[] = {
        {1, {1000ms}, Outcome::passed},
        {3, {1000ms, 3000ms, 7000ms}, Outcome::passed},
        {0, {1000ms, 3000ms, 7000ms, 15000ms}, Outcome::budgetSpent},
    };
    for (const Case& c : cases) {
        platform::test::SimScope sim{platform::sim::Scenario{}};
        const platform::Clock* clock = &sim.platform().clock();
        const platform::Duration origin = clock->uptime();
        auto probes = std::make_shared<std::vector<ms>>();
        const int passesAt = c.passesAt;
        std::function<bool()> canary = [clock, origin, probes, passesAt] {
            probes->push_back(std::chrono::duration_cast<ms>(clock->uptime() - origin));
            return passesAt != 0 && int(probes->size()) == passesAt;
        };
        auto handle = platform::spawn(sim.platform().executor().global(),
                                      quellarix::WakeRecovery::awaitCanary(canary, [] { return true; }));
        sim.exec().advance(30s);
        ASSERT_TRUE(handle.isDone());
        EXPECT_EQ(*handle.value(), c.outcome);
        EXPECT_EQ(*probes, c.probes);
    }
}

TEST_F(TrackerTest, WakeDropsCreationsDuringCooldownAndCompletesAfterScan) {
    startSettled();
    sim.desktop().systemSleep(60s);
    sim.exec().runUntilIdle();
    EXPECT_EQ(eventsOf<WindowEvent::SystemWoke>().size(), 1u);
    sim.desktop().openWindow(412, window(904, "During cooldown"));
    advance(500ms);
    EXPECT_GE(countLogs("Suppressing AX event during wake cooldown", "pid=412"), 1);
    advance(3s);
    // Finder answers, so the canary passes at the first probe, 1 s after the wake.
    EXPECT_EQ(countLogs("AX canary passed after 1.0 seconds, performing full scan"), 1);
    EXPECT_EQ(eventsOf<WindowEvent::WakeRecoveryCompleted>().size(), 1u);
}

TEST_F(TrackerTest, WakeWhileStoppedDoesNothing) {
    sim.desktop().systemSleep(60s);
    advance(20s);
    EXPECT_TRUE(eventsOf<WindowEvent::SystemWoke>().empty());
}

TEST_F(TrackerTest, PreviewPurgeLoopExpiresStalePreviews) {
    startSettled();
    tracker->repository().storePreview(QImage(4, 4, QImage::Format_ARGB32), 901);
    ASSERT_TRUE(tracker->repository().freshPreview(901));
    advance(31s);
    EXPECT_TRUE(tracker->repository().storedPreview(901));  // the walk at 30 s keeps it
    advance(30s);
    EXPECT_FALSE(tracker->repository().storedPreview(901));
}

}  // namespace
}  // namespace tracking_test
