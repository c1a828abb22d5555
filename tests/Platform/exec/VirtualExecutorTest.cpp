#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

class VirtualExecutorTest : public ::testing::Test {
protected:
    VirtualClock clock;
    VirtualExecutor exec{clock};
    std::vector<QString> ran;

    Fn record(QString name) {
        return [this, name] { ran.push_back(name); };
    }
};

// Before the main queue would wait: after the ready work, lowest order first, again after what
// they post has run, each time time moves, and no more once cancelled.
TEST_F(VirtualExecutorTest, BeforeWaitingObserversRunOnceTheReadyWorkIsDone) {
    Subscription late = exec.addBeforeWaitingObserver(20, record("late"));
    bool posted = false;
    Subscription early = exec.addBeforeWaitingObserver(10, [this, &posted] {
        ran.push_back("early");
        if (!std::exchange(posted, true)) exec.main().post(record("posted"));
    });
    exec.main().post(record("work"));
    exec.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<QString>{"work", "early", "late", "posted", "early", "late"}));

    ran.clear();
    exec.main().postAfter(10ms, record("due"));
    exec.advance(10ms);
    ASSERT_GE(ran.size(), 5u);
    // Before the wait for the due work, and again after it.
    EXPECT_EQ((std::vector<QString>(ran.begin(), ran.begin() + 5)),
              (std::vector<QString>{"early", "late", "due", "early", "late"}));

    ran.clear();
    early.cancel();
    late.cancel();
    exec.main().post(record("work"));
    exec.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<QString>{"work"}));
}

TEST_F(VirtualExecutorTest, ReadyWorkRunsByEnqueueNumberAcrossQueues) {
    Queue& a = exec.serial("A");
    Queue& b = exec.serial("B");
    a.post(record("a1"));
    b.post(record("b1"));
    exec.main().post(record("m1"));
    a.post(record("a2"));
    exec.global(QoS::utility).post(record("g1"));
    b.post(record("b2"));
    EXPECT_TRUE(ran.empty());  // nothing runs until the test drives
    exec.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<QString>{"a1", "b1", "m1", "a2", "g1", "b2"}));
}

TEST_F(VirtualExecutorTest, DueWorkRunsAtItsDeadlineInDeadlineThenPostOrder) {
    Queue& a = exec.serial("A");
    std::vector<std::pair<QString, Duration>> at;
    auto stamp = [&](QString name) { return [&, name] { at.emplace_back(name, clock.uptime()); }; };
    a.postAfter(300ms, stamp("late"));
    exec.main().postAfter(100ms, stamp("first"));
    a.postAfter(100ms, stamp("second"));  // same deadline: post order
    exec.main().postAfterContinuous(200ms, stamp("middle"));
    exec.runUntilIdle();
    EXPECT_TRUE(at.empty());  // runUntilIdle moves no time
    exec.advance(1s);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[0], std::make_pair(QString("first"), Duration(100ms)));
    EXPECT_EQ(at[1], std::make_pair(QString("second"), Duration(100ms)));
    EXPECT_EQ(at[2], std::make_pair(QString("middle"), Duration(200ms)));
    EXPECT_EQ(at[3], std::make_pair(QString("late"), Duration(300ms)));
    EXPECT_EQ(clock.uptime(), 1s);
}

TEST_F(VirtualExecutorTest, AdvanceStopsAtItsTargetAndRunsWorkDueExactlyThere) {
    exec.main().postAfter(100ms, record("due"));
    exec.main().postAfter(100ms + 1ns, record("after"));
    exec.advance(100ms);
    EXPECT_EQ(ran, std::vector<QString>{"due"});
    exec.advanceTo(200ms);
    EXPECT_EQ(ran, (std::vector<QString>{"due", "after"}));
    EXPECT_EQ(clock.uptime(), 200ms);
}

TEST_F(VirtualExecutorTest, WorkPostedByWorkRunsInTheSameDrive) {
    exec.main().post([&] {
        ran.push_back("outer");
        exec.serial("S").post(record("inner"));
        exec.serial("S").postAfter(0ms, record("zero delay"));
    });
    exec.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<QString>{"outer", "inner", "zero delay"}));
}

TEST_F(VirtualExecutorTest, CancelledItemsNeitherRunNorCountAsPending) {
    WorkItem item = exec.main().postAfter(50ms, record("cancelled"));
    exec.main().postAfter(80ms, record("kept"));
    EXPECT_EQ(exec.pendingCount(), 2u);
    item.cancel();
    EXPECT_EQ(exec.pendingCount(), 1u);
    exec.advance(100ms);
    EXPECT_EQ(ran, std::vector<QString>{"kept"});
    EXPECT_TRUE(exec.isIdle());
}

TEST_F(VirtualExecutorTest, SystemSleepMovesContinuousDeadlinesButNotUptimeOnes) {
    exec.main().postAfter(10s, record("uptime"));
    exec.main().postAfterContinuous(10s, record("continuous"));
    clock.systemSleep(20s);
    EXPECT_EQ(clock.uptime(), 0s);
    EXPECT_EQ(clock.continuous(), 20s);
    exec.runUntilIdle();  // the machine wakes
    EXPECT_EQ(ran, std::vector<QString>{"continuous"});
    exec.advance(10s);
    EXPECT_EQ(ran, (std::vector<QString>{"continuous", "uptime"}));
}

TEST_F(VirtualExecutorTest, WallClockChangesMoveNoDeadline) {
    exec.main().postAfter(10s, record("uptime"));
    exec.main().postAfterContinuous(10s, record("continuous"));
    clock.setWallTime(clock.now().addDays(3));
    exec.runUntilIdle();
    EXPECT_TRUE(ran.empty());
    exec.advance(10s);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(VirtualExecutorTest, WorkFromAnotherThreadIsReadyAtOnceAndRunsWhenDriven) {
    std::thread poster([&] { exec.serial("S").post(record("posted")); });
    poster.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(exec.pendingCount(), 1u);
    exec.runUntilIdle();
    EXPECT_EQ(ran, std::vector<QString>{"posted"});
}

TEST_F(VirtualExecutorTest, WaitForExternalDrivesWorkPostedByAnotherThread) {
    std::atomic<bool> go{false};
    std::thread poster([&] {
        while (!go) std::this_thread::yield();
        exec.main().post(record("external"));
    });
    go = true;
    EXPECT_TRUE(exec.waitForExternal([&] { return !ran.empty(); }, 5000ms));
    poster.join();
    EXPECT_FALSE(exec.waitForExternal([] { return false; }, 20ms));
}

TEST_F(VirtualExecutorTest, SyncRunsTheTargetsEarlierItemsFirst) {
    Queue& target = exec.serial("target");
    target.post(record("t1"));
    exec.serial("other").post(record("o1"));
    target.post(record("t2"));
    target.sync(record("synced"));  // the test body counts as main
    EXPECT_EQ(ran, (std::vector<QString>{"t1", "t2", "synced"}));
    exec.runUntilIdle();
    EXPECT_EQ(ran.back(), "o1");
    EXPECT_TRUE(exec.violations().isEmpty());
}

TEST_F(VirtualExecutorTest, BadSyncsAreViolations) {
    struct Case {
        const char* name;
        std::function<void(VirtualExecutor&, std::vector<QString>&)> act;
        bool workRuns;
        const char* mentions;
    };
    const std::vector<Case> cases{
        {"onto main from the test body",
         [](VirtualExecutor& e, std::vector<QString>& r) { e.main().sync([&r] { r.push_back("x"); }); }, true,
         "com.apple.main-thread"},
        {"onto its own serial queue",
         [](VirtualExecutor& e, std::vector<QString>& r) {
             Queue& q = e.serial("self");
             q.post([&q, &r] { q.sync([&r] { r.push_back("x"); }); });
             e.runUntilIdle();
         },
         true, "self"},
        {"back onto a queue waiting in a sync",
         [](VirtualExecutor& e, std::vector<QString>& r) {
             Queue& a = e.serial("outer");
             Queue& b = e.serial("inner");
             a.post([&] { b.sync([&] { a.sync([&r] { r.push_back("x"); }); }); });
             e.runUntilIdle();
         },
         true, "outer"},
        {"from a foreign thread",
         [](VirtualExecutor& e, std::vector<QString>& r) {
             std::thread t([&] { e.serial("far").sync([&r] { r.push_back("x"); }); });
             t.join();
             e.runUntilIdle();
         },
         false, "foreign thread"},
    };
    for (const auto& c : cases) {
        VirtualClock caseClock;
        VirtualExecutor e(caseClock);
        std::vector<QString> r;
        c.act(e, r);
        ASSERT_EQ(e.violations().size(), 1) << c.name;
        EXPECT_TRUE(e.violations().front().contains(c.mentions)) << c.name;
        EXPECT_EQ(r.size(), c.workRuns ? 1u : 0u) << c.name;
    }
}

TEST_F(VirtualExecutorTest, ShutdownDropsWorkAndLaterPosts) {
    exec.main().post(record("pending"));
    exec.main().postAfter(1s, record("delayed"));
    exec.shutdown();
    exec.main().post(record("late"));
    WorkItem late = exec.main().postAfter(0ms, record("late delayed"));
    exec.advance(2s);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(late.isCancelled());
    EXPECT_TRUE(exec.isIdle());
}

TEST(VirtualClockTest, ClocksMoveOnlyWhenTold) {
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
    VirtualClock clock(start, 5s);
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.uptime(), 5s);
    EXPECT_EQ(clock.continuous(), 5s);
    clock.advance(1500ms);
    EXPECT_EQ(clock.now(), start.addMSecs(1500));
    EXPECT_EQ(clock.uptime(), 6500ms);
    clock.systemSleep(1h);
    EXPECT_EQ(clock.uptime(), 6500ms);
    EXPECT_EQ(clock.continuous(), 6500ms + 1h);
    EXPECT_EQ(clock.now(), start.addMSecs(1500).addSecs(3600));
    clock.setWallTime(start);
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.continuous(), 6500ms + 1h);
    // Absolute time counts from 2001-01-01T00:00:00Z.
    clock.setWallTime(QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC));
    EXPECT_DOUBLE_EQ(clock.absoluteTime(), 86400.0);
}

}  // namespace
}  // namespace platform
