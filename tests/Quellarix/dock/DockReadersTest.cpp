#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/dock/DockAXObserver.h"
#include "Quellarix/dock/DockHandoffTracker.h"
#include "Quellarix/dock/OrphanedWindowTracker.h"
#include "Quellarix/system/Logger.h"
#include "tests/Quellarix/support/LogCapture.h"
#include "tests/Quellarix/support/SimWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;
using quellarix::DockHandoffItem;
using quellarix::DockHandoffTracker;
using quellarix::DockMinimizedWindow;
using quellarix::OrphanedWindowTracker;

namespace {

// The default desktop: the Dock is 290; Mail (412) has "Inbox" (901) and the minimized
// "Draft" (902).
constexpr qint64 kDock = 290;
constexpr qint64 kMail = 412;
constexpr quint32 kInbox = 901;
constexpr quint32 kDraft = 902;

platform::sim::WindowState window(quint32 id, const char* title) {
    return quellarix::test::standardWindow(id, QString::fromUtf8(title));
}

// `killall Dock`: the Dock comes back under a new pid.
qint64 restartDock(platform::test::SimScope& sim) { return sim.desktop().restartDock(); }

// Captures the library's log lines for the length of a test.
using quellarix::test::LogCapture;

class HandoffTrackerTest : public ::testing::Test {
protected:
    HandoffTrackerTest() {
        subscription = tracker->subscribe(sim.platform().executor().main(),
                                          [this](const QList<DockHandoffItem>& items) { published.push_back(items); });
    }
    ~HandoffTrackerTest() override { tracker->stop(); }

    platform::test::SimScope sim;
    std::shared_ptr<DockHandoffTracker> tracker = DockHandoffTracker::create(sim.platform());
    platform::Subscription subscription;
    std::vector<QList<DockHandoffItem>> published;
};

TEST_F(HandoffTrackerTest, ListsItemsWithPositionalIds) {
    tracker->start();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(published.empty());  // no Handoff item: the empty list is the current one

    struct Step {
        const char* what;
        std::function<void()> change;
        QList<DockHandoffItem> expected;
    };
    quint64 first = 0;
    const QList<Step> steps = {
        {"first item", [&] { first = sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone")); },
         {{QStringLiteral("handoff:0:Safari"), QStringLiteral("Safari"), QStringLiteral("iPhone")}}},
        {"same application again",
         [&] { sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPad")); },
         {{QStringLiteral("handoff:0:Safari"), QStringLiteral("Safari"), QStringLiteral("iPhone")},
          {QStringLiteral("handoff:1:Safari"), QStringLiteral("Safari"), QStringLiteral("iPad")}}},
        {"earlier item gone", [&] { sim.desktop().removeHandoffItem(first); },
         {{QStringLiteral("handoff:0:Safari"), QStringLiteral("Safari"), QStringLiteral("iPad")}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        sim.exec().runUntilIdle();
        ASSERT_FALSE(published.empty());
        EXPECT_EQ(published.back(), step.expected);
        EXPECT_EQ(tracker->items(), step.expected);
    }
    EXPECT_EQ(published.size(), steps.size());
}

TEST_F(HandoffTrackerTest, MissingStatusLabelIsAbsent) {
    sim.desktop().addHandoffItem(QStringLiteral("Notes"), QStringLiteral("MacBook"));
    sim.faults()
        .on(QStringLiteral("ax.copyAttributeValue"))
        .where({{QStringLiteral("attribute"), QStringLiteral("AXStatusLabel")}})
        .fail(platform::Value(qint64(-25212)))
        .always();
    tracker->start();
    sim.exec().runUntilIdle();
    ASSERT_EQ(tracker->items().size(), 1);
    EXPECT_EQ(tracker->items()[0], (DockHandoffItem{QStringLiteral("handoff:0:Notes"), QStringLiteral("Notes"), std::nullopt}));
}

TEST_F(HandoffTrackerTest, OpenPressesTheListedItemOnly) {
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    tracker->open(QStringLiteral("handoff:0:Safari"));  // not listed yet
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("dock.handoffOpened")), 0);

    tracker->start();
    sim.exec().runUntilIdle();
    tracker->open(QStringLiteral("handoff:1:Safari"));
    tracker->open(QStringLiteral("handoff:0:Safari"));
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("dock.handoffOpened")), 1);
}

TEST_F(HandoffTrackerTest, StopPublishesTheEmptyListAndStartRebuildsAtOnce) {
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    tracker->start();
    sim.exec().runUntilIdle();
    ASSERT_EQ(published.size(), 1u);
    tracker->stop();
    tracker->stop();
    sim.exec().runUntilIdle();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_TRUE(published.back().isEmpty());
    tracker->open(QStringLiteral("handoff:0:Safari"));
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("dock.handoffOpened")), 0);

    tracker->start();
    sim.exec().runUntilIdle();
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published.back().size(), 1);
}

TEST_F(HandoffTrackerTest, FollowsTheDockAcrossARestart) {
    tracker->start();
    sim.exec().runUntilIdle();
    ASSERT_EQ(tracker->dockObserver().boundPID(), kDock);

    const qint64 newPid = restartDock(sim);
    ASSERT_NE(newPid, 0);
    ASSERT_NE(newPid, kDock);
    sim.exec().runUntilIdle();
    EXPECT_EQ(tracker->dockObserver().boundPID(), newPid);

    // Notifications of the new Dock reach the tracker.
    sim.desktop().addHandoffItem(QStringLiteral("Mail"), QStringLiteral("iPhone"));
    sim.exec().runUntilIdle();
    ASSERT_EQ(tracker->items().size(), 1);
    tracker->open(tracker->items()[0].id);
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("dock.handoffOpened")), 1);
}

TEST_F(HandoffTrackerTest, UnresponsiveDockEmptiesTheListUntilItAnswers) {
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    tracker->start();
    sim.exec().runUntilIdle();
    ASSERT_EQ(tracker->items().size(), 1);

    ASSERT_TRUE(sim.desktop().setDockResponsive(false));
    tracker->scheduleRebuild();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(tracker->items().isEmpty());

    ASSERT_TRUE(sim.desktop().setDockResponsive(true));
    tracker->scheduleRebuild();
    sim.exec().runUntilIdle();
    EXPECT_EQ(tracker->items().size(), 1);
}

TEST(DockAXObserverTest, RetriesWhileTheNewDockCannotBeObserved) {
    platform::test::SimScope sim;
    auto observer = quellarix::DockAXObserver::create(sim.platform());
    int changes = 0;
    observer->start([&] { ++changes; });
    sim.exec().runUntilIdle();
    ASSERT_EQ(observer->boundPID(), kDock);
    EXPECT_EQ(changes, 0);
    observer->rebindIfNeeded();
    EXPECT_EQ(changes, 0);

    sim.faults().on(QStringLiteral("ax.createObserver")).fail().times(3);
    const qint64 newPid = restartDock(sim);
    sim.exec().runUntilIdle();
    EXPECT_EQ(observer->boundPID(), 0);
    sim.exec().advance(3500ms);
    EXPECT_EQ(observer->boundPID(), newPid);
    EXPECT_EQ(changes, 1);

    observer->stop();
    restartDock(sim);
    sim.exec().advance(10s);
    EXPECT_EQ(observer->boundPID(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(DockAXObserverTest, EveryNotificationCallsOnChangeOnceAndALiveDockIsKept) {
    platform::test::SimScope sim;
    auto observer = quellarix::DockAXObserver::create(sim.platform());
    int changes = 0;
    observer->start([&] { ++changes; });
    sim.exec().runUntilIdle();
    sim.desktop().addHandoffItem(QStringLiteral("Safari"), QStringLiteral("iPhone"));
    sim.exec().runUntilIdle();
    EXPECT_EQ(changes, 1);
    // An unrelated change of the running applications finds the bound Dock alive.
    ASSERT_TRUE(sim.desktop().crashApplication(kMail));
    sim.exec().runUntilIdle();
    EXPECT_EQ(observer->boundPID(), kDock);
    EXPECT_EQ(observer->rebindRetriesRemaining(), quellarix::DockAXObserver::kRebindRetries);
}

TEST(DockAXObserverTest, ListElementFallsBackToTheSystemLookup) {
    platform::test::SimScope sim;
    auto observer = quellarix::DockAXObserver::create(sim.platform());
    EXPECT_EQ(observer->pid(), 0);
    const auto list = observer->dockListElement();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->pid(), kDock);
    ASSERT_TRUE(sim.desktop().crashApplication(kDock));
    EXPECT_FALSE(observer->dockListElement().has_value());
}

TEST(DockAXObserverTest, SpentRetriesWaitForTheNextChangeOfRunningApplications) {
    platform::test::SimScope sim;
    auto observer = quellarix::DockAXObserver::create(sim.platform());
    int changes = 0;
    observer->start([&] { ++changes; });
    sim.exec().runUntilIdle();
    sim.faults().on(QStringLiteral("ax.createObserver")).fail().always();
    const qint64 newPid = restartDock(sim);
    sim.exec().advance(30s);
    EXPECT_EQ(observer->rebindRetriesRemaining(), 0);
    EXPECT_EQ(observer->boundPID(), 0);
    EXPECT_EQ(changes, 0);

    // The Dock can be observed now, but nothing asks until the running applications change.
    sim.faults().clear();
    sim.exec().advance(30s);
    EXPECT_EQ(observer->boundPID(), 0);
    platform::sim::ApplicationState app;
    app.pid = 7770;
    app.bundleIdentifier = QStringLiteral("com.example.other");
    ASSERT_TRUE(sim.desktop().launchApplication(app));
    sim.exec().runUntilIdle();
    EXPECT_EQ(observer->boundPID(), newPid);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(observer->rebindRetriesRemaining(), quellarix::DockAXObserver::kRebindRetries);
}

TEST(DockReaderLifecycleTest, StartAndStopActOnceAndLogAtInfoLevel) {
    platform::test::SimScope sim;
    LogCapture log;
    auto handoff = DockHandoffTracker::create(sim.platform());
    auto minimized = OrphanedWindowTracker::create(sim.platform());
    for (int i = 0; i < 2; ++i) {
        handoff->start();
        minimized->start();
    }
    sim.exec().runUntilIdle();
    EXPECT_EQ(handoff->dockObserver().boundPID(), kDock);
    for (int i = 0; i < 2; ++i) {
        handoff->stop();
        minimized->stop();
    }
    sim.exec().advance(10s);
    EXPECT_EQ(log.messages(quellarix::Logger::Level::info), (QStringList{"Starting native-dock handoff tracking",
                                      "Starting native-dock minimized window tracking",
                                      "Stopping native-dock handoff tracking",
                                      "Stopping native-dock minimized window tracking"}));
    EXPECT_FALSE(handoff->dockObserver().isStarted());
    EXPECT_EQ(minimized->dockObserver().boundPID(), 0);
    EXPECT_TRUE(minimized->windows().isEmpty());
}

class OrphanedWindowTrackerTest : public ::testing::Test {
protected:
    OrphanedWindowTrackerTest() {
        subscription = reader->subscribe(sim.platform().executor().main(),
                                         [this](const QList<DockMinimizedWindow>& w) { published.push_back(w); });
    }
    ~OrphanedWindowTrackerTest() override { reader->stop(); }

    static QStringList ids(const QList<DockMinimizedWindow>& windows) {
        QStringList out;
        for (const auto& w : windows) out.append(w.id);
        return out;
    }

    platform::test::SimScope sim;
    std::shared_ptr<OrphanedWindowTracker> reader = OrphanedWindowTracker::create(sim.platform());
    platform::Subscription subscription;
    std::vector<QList<DockMinimizedWindow>> published;
};

TEST_F(OrphanedWindowTrackerTest, ListsAWindowOnceItsPreviewIsCaptured) {
    reader->start();
    sim.exec().advance(500ms);
    EXPECT_TRUE(reader->windows().isEmpty());
    sim.exec().advance(200ms);
    const QList<DockMinimizedWindow> windows = reader->windows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0].id, QStringLiteral("win:902"));
    EXPECT_EQ(windows[0].windowID, kDraft);
    EXPECT_EQ(windows[0].ownerPID, kMail);
    EXPECT_EQ(windows[0].title, QStringLiteral("Draft"));
    EXPECT_TRUE(windows[0].preview.has_value());
    // The rebuilds at 2 s and 8 s find nothing new.
    sim.exec().advance(10s);
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(OrphanedWindowTrackerTest, KeepsFirstSeenOrderAndMatchesSameTitlesOnePerWindow) {
    reader->start();
    sim.exec().advance(1s);
    ASSERT_TRUE(sim.desktop().openWindow(kMail, window(951, "Untitled")));
    ASSERT_TRUE(sim.desktop().openWindow(kMail, window(952, "Untitled")));
    ASSERT_TRUE(sim.desktop().setWindowMinimized(951, true));
    ASSERT_TRUE(sim.desktop().setWindowMinimized(952, true));
    sim.exec().advance(1s);
    // Both "Untitled" items are listed, each with a window of its own.
    const QStringList both = ids(reader->windows());
    ASSERT_EQ(both.size(), 3);
    EXPECT_EQ(both[0], QStringLiteral("win:902"));
    EXPECT_EQ(QSet<QString>(both.begin() + 1, both.end()), (QSet<QString>{"win:951", "win:952"}));

    // Restored and minimized again: it was dropped, so it comes back last.
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kDraft, false));
    sim.exec().advance(1s);
    EXPECT_EQ(ids(reader->windows()), both.mid(1));
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kDraft, true));
    sim.exec().advance(1s);
    EXPECT_EQ(ids(reader->windows()), both.mid(1) + QStringList{"win:902"});

    // Two "Untitled" items and one window of that name: one item is listed.
    const platform::ValueMap only{{QStringLiteral("kCGWindowNumber"), qint64(951)},
                                  {QStringLiteral("kCGWindowName"), QStringLiteral("Untitled")},
                                  {QStringLiteral("kCGWindowOwnerPID"), kMail},
                                  {QStringLiteral("kCGWindowIsOnscreen"), false}};
    sim.faults().on(QStringLiteral("windowServer.copyWindowInfo")).respond(platform::Value(platform::ValueList{only})).always();
    reader->scheduleRebuild();
    sim.exec().runUntilIdle();
    EXPECT_EQ(ids(reader->windows()), QStringList{"win:951"});
}

TEST_F(OrphanedWindowTrackerTest, VisibleWindowWithTheSameTitleIsNotClaimed) {
    // A shown window titled like the minimized one, of another application, is listed first
    // by the window server.
    ASSERT_TRUE(sim.desktop().openWindow(523, window(971, "Draft")));
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(reader->windows().size(), 1);
    EXPECT_EQ(reader->windows()[0].windowID, kDraft);
    EXPECT_EQ(reader->windows()[0].ownerPID, kMail);
}

TEST_F(OrphanedWindowTrackerTest, RestoreHidesTheWindowWhileTheDockStillShowsIt) {
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(reader->windows().size(), 1);
    // The press does not take: the Dock keeps the item, the window stays hidden from the list.
    sim.faults().on(QStringLiteral("ax.performAction")).fail().times(1);
    reader->restore(QStringLiteral("win:902"));
    sim.exec().runUntilIdle();
    EXPECT_TRUE(reader->windows().isEmpty());
    reader->scheduleRebuild();
    sim.exec().advance(10s);
    EXPECT_TRUE(reader->windows().isEmpty());

    // Once the Dock drops the item the suppression is forgotten.
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kDraft, false));
    sim.exec().advance(1s);
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kDraft, true));
    sim.exec().advance(1s);
    EXPECT_EQ(ids(reader->windows()), QStringList{"win:902"});

    reader->restore(QStringLiteral("win:902"));
    sim.exec().advance(1s);
    EXPECT_TRUE(reader->windows().isEmpty());
    EXPECT_FALSE(sim.desktop().window(kDraft)->minimized);
}

TEST_F(OrphanedWindowTrackerTest, ExcludedOwnersAreNeitherListedNorRestored) {
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(reader->windows().size(), 1);
    reader->setExclusionTest([](qint32 pid) { return pid == kMail; });
    reader->restore(QStringLiteral("win:902"));
    sim.exec().runUntilIdle();
    EXPECT_TRUE(sim.desktop().window(kDraft)->minimized);
    reader->scheduleRebuild();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(reader->windows().isEmpty());
}

TEST_F(OrphanedWindowTrackerTest, CaptureIsRetriedAtOneAndThreeSeconds) {
    sim.faults().on(QStringLiteral("windowServer.hwCaptureWindowList")).fail().times(2);
    reader->start();
    sim.exec().advance(1500ms);  // attempt 0 at 0.6 s failed, attempt 1 at 1.6 s pending
    EXPECT_TRUE(reader->windows().isEmpty());
    sim.exec().advance(200ms);  // attempt 1 failed; attempt 2 at 4.6 s
    EXPECT_TRUE(reader->windows().isEmpty());
    sim.exec().advance(2800ms);
    EXPECT_TRUE(reader->windows().isEmpty());
    sim.exec().advance(200ms);
    EXPECT_EQ(reader->windows().size(), 1);
}

TEST_F(OrphanedWindowTrackerTest, StopPublishesTheEmptyListAndRestartBeginsAfresh) {
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(published.size(), 1u);
    reader->stop();
    sim.exec().runUntilIdle();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_TRUE(published.back().isEmpty());
    reader->start();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(reader->windows().isEmpty());  // the preview cache went with the stop
    sim.exec().advance(1s);
    EXPECT_EQ(reader->windows().size(), 1);
}

TEST_F(OrphanedWindowTrackerTest, UnresponsiveDockEmptiesTheList) {
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(reader->windows().size(), 1);
    ASSERT_TRUE(sim.desktop().setDockResponsive(false));
    reader->scheduleRebuild();
    sim.exec().runUntilIdle();
    EXPECT_TRUE(reader->windows().isEmpty());
    ASSERT_TRUE(sim.desktop().setDockResponsive(true));
    reader->scheduleRebuild();
    sim.exec().advance(1s);  // the cache went with the empty list: captured again
    EXPECT_EQ(ids(reader->windows()), QStringList{"win:902"});
}

TEST_F(OrphanedWindowTrackerTest, RebindsToARestartedDock) {
    reader->start();
    sim.exec().advance(1s);
    const qint64 newPid = restartDock(sim);
    sim.exec().advance(1s);
    EXPECT_EQ(reader->dockObserver().boundPID(), newPid);
    EXPECT_EQ(ids(reader->windows()), QStringList{"win:902"});
    ASSERT_TRUE(sim.desktop().setWindowMinimized(kInbox, true));
    sim.exec().advance(1s);
    EXPECT_EQ(ids(reader->windows()), (QStringList{"win:902", "win:901"}));
}

// The default desktop without its Dock, as on a Linux desktop: the window manager's list of
// minimized windows stands in for the Dock's items, in the order the windows were minimized.
platform::sim::Scenario withoutADock() {
    platform::sim::Scenario scenario = platform::sim::Scenario::named(QStringLiteral("default")).value();
    scenario.dock.reset();
    scenario.applications.removeIf(
        [](const platform::sim::ApplicationState& a) { return a.bundleIdentifier == QStringLiteral("com.apple.dock"); });
    return scenario;
}

TEST(OrphanedWindowTrackerWithoutADockTest, ListsTheDesktopsMinimizedWindowsUntilRestoredOrClosed) {
    platform::test::SimScope sim(withoutADock());
    ASSERT_FALSE(sim.desktop().dock());
    const auto reader = OrphanedWindowTracker::create(sim.platform());
    const auto ids = [&reader] {
        QStringList out;
        for (const DockMinimizedWindow& w : reader->windows()) out.append(w.id);
        return out;
    };
    reader->start();
    sim.exec().advance(1s);
    ASSERT_EQ(ids(), QStringList{"win:902"});
    EXPECT_EQ(reader->windows()[0].ownerPID, kMail);
    EXPECT_EQ(reader->windows()[0].title, QStringLiteral("Draft"));
    EXPECT_TRUE(reader->windows()[0].preview.has_value());

    ASSERT_TRUE(sim.desktop().setWindowMinimized(kInbox, true));
    sim.exec().advance(1s);
    EXPECT_EQ(ids(), (QStringList{"win:902", "win:901"}));

    // A click on the tile brings the window back through the desktop.
    reader->restore(QStringLiteral("win:902"));
    sim.exec().advance(1s);
    EXPECT_FALSE(sim.desktop().window(kDraft)->minimized);
    EXPECT_EQ(ids(), QStringList{"win:901"});

    ASSERT_TRUE(sim.desktop().closeWindow(kInbox));
    sim.exec().advance(1s);
    EXPECT_TRUE(ids().isEmpty());
    reader->stop();
}

}  // namespace
