#include "TrackerFixture.h"

#include "Platform/sim/Faults.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

using quellarix::WindowEvent;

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

}  // namespace
}  // namespace tracking_test
