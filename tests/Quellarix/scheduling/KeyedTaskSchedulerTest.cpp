#include "Quellarix/tracking/KeyedTaskScheduler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quellarix::KeyedTaskScheduler;
using ms = std::chrono::milliseconds;

struct OperationRun {
    QString label;
    ms start;
    ms end;
    bool ranFully;
};

struct RunLog {
    const platform::Clock* clock = nullptr;
    platform::Duration origin{};
    std::vector<OperationRun> runs;

    ms elapsed() const { return std::chrono::duration_cast<ms>(clock->uptime() - origin); }
};

// An operation that takes `length` of virtual time and records when it ran and whether its
// wait was cut short.
platform::Task<void> timedWork(RunLog* log, QString label, platform::Duration length) {
    const ms start = log->elapsed();
    bool ranFully = true;
    if (length > platform::Duration::zero()) {
        auto slept = co_await platform::sleep(length);
        ranFully = slept.has_value();
    }
    log->runs.push_back({label, start, log->elapsed(), ranFully});
}

class KeyedTaskSchedulerTest : public ::testing::Test {
protected:
    KeyedTaskSchedulerTest()
        : sim(platform::sim::Scenario{}),
          axQueue(sim.platform().executor().serial(QStringLiteral("com.quellarix.ax"), platform::QoS::userInitiated)),
          scheduler(axQueue, sim.platform()) {
        log.clock = &sim.platform().clock();
        log.origin = log.clock->uptime();
    }

    KeyedTaskScheduler::Operation work(const QString& label, platform::Duration length = {}) {
        RunLog* runs = &log;
        return [runs, label, length] { return timedWork(runs, label, length); };
    }

    // Advances virtual time to `t` after the start.
    void at(ms t) { sim.exec().advanceTo(log.origin + t); }

    std::vector<QString> labels() const {
        std::vector<QString> out;
        for (const OperationRun& run : log.runs) out.push_back(run.label);
        return out;
    }
    std::vector<ms> starts() const {
        std::vector<ms> out;
        for (const OperationRun& run : log.runs) out.push_back(run.start);
        return out;
    }

    platform::test::SimScope sim;
    platform::Queue& axQueue;
    KeyedTaskScheduler scheduler;
    RunLog log;
};

const QString kKey = QStringLiteral("refresh-501");

// --- Debounce ---

TEST_F(KeyedTaskSchedulerTest, DebounceBurstRunsEveryOperationInCallOrderAfterTheLastCall) {
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("a"), 100ms));
    at(100ms);
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("b"), 100ms));
    at(200ms);
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("c"), 100ms));
    at(499ms);
    EXPECT_TRUE(log.runs.empty());

    at(1s);
    EXPECT_EQ(labels(), (std::vector<QString>{"a", "b", "c"}));
    // One after another: each waits for the previous one's end.
    EXPECT_EQ(starts(), (std::vector<ms>{500ms, 600ms, 700ms}));
    sim.expectIdle();
}

TEST_F(KeyedTaskSchedulerTest, DebounceKeysDoNotDelayEachOther) {
    scheduler.debounce(QStringLiteral("refresh-1"), 300ms, work(QStringLiteral("one")));
    at(200ms);
    scheduler.debounce(QStringLiteral("refresh-2"), 300ms, work(QStringLiteral("two")));
    at(1s);
    EXPECT_EQ(labels(), (std::vector<QString>{"one", "two"}));
    EXPECT_EQ(starts(), (std::vector<ms>{300ms, 500ms}));
}

TEST_F(KeyedTaskSchedulerTest, DebounceCallDuringARunNeitherStopsItNorJoinsIt) {
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("long"), 1s));
    at(500ms);  // "long" runs from 0.3 s to 1.3 s
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("next")));
    at(2s);
    ASSERT_EQ(labels(), (std::vector<QString>{"next", "long"}));
    EXPECT_EQ(log.runs[0].start, 800ms);
    EXPECT_EQ(log.runs[1].start, 300ms);
    EXPECT_EQ(log.runs[1].end, 1300ms);
    EXPECT_TRUE(log.runs[1].ranFully);
}

TEST_F(KeyedTaskSchedulerTest, DebouncedRunWaitsForWorkQueuedOnThePassQueue) {
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("op")));
    at(299ms);
    bool dispatched = false;
    ms dispatchedAt{};
    axQueue.postAfter(1ms, [&] {
        dispatched = true;
        dispatchedAt = log.elapsed();
        EXPECT_TRUE(log.runs.empty());
    });
    at(1s);
    EXPECT_TRUE(dispatched);
    EXPECT_EQ(dispatchedAt, 300ms);
    EXPECT_EQ(labels(), std::vector<QString>{"op"});
}

// --- Coalesce ---

TEST_F(KeyedTaskSchedulerTest, CoalesceRunsTheFirstOperationAndOneFollowUp) {
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("first"), 100ms));
    at(100ms);
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("second")));
    at(200ms);
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("third")));
    at(3s);
    EXPECT_EQ(labels(), (std::vector<QString>{"first", "first"}));
    // The follow-up waits the interval again after the first run ended (0.4 s).
    EXPECT_EQ(starts(), (std::vector<ms>{300ms, 700ms}));
    sim.expectIdle();
}

TEST_F(KeyedTaskSchedulerTest, CoalesceAfterACycleEndedStartsAFreshOne) {
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("first")));
    at(500ms);
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("later")));
    at(2s);
    EXPECT_EQ(labels(), (std::vector<QString>{"first", "later"}));
    EXPECT_EQ(starts(), (std::vector<ms>{300ms, 800ms}));
}

// --- Reset ---

TEST_F(KeyedTaskSchedulerTest, ResetDropsEverythingQueuedBeforeIt) {
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("stale a")));
    at(100ms);
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("stale b")));
    scheduler.coalesce(QStringLiteral("space-change"), 300ms, work(QStringLiteral("stale c")));
    scheduler.coalesce(QStringLiteral("space-change"), 300ms, work(QStringLiteral("stale d")));
    at(200ms);
    scheduler.reset();
    at(300ms);
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("fresh")));
    scheduler.coalesce(QStringLiteral("space-change"), 300ms, work(QStringLiteral("fresh coalesced")));
    at(3s);
    EXPECT_EQ(labels(), (std::vector<QString>{"fresh", "fresh coalesced"}));
    EXPECT_EQ(starts(), (std::vector<ms>{600ms, 600ms}));
}

TEST_F(KeyedTaskSchedulerTest, ResetLetsAStartedOperationFinish) {
    scheduler.debounce(kKey, 300ms, work(QStringLiteral("debounced"), 1s));
    scheduler.coalesce(QStringLiteral("space-change"), 300ms, work(QStringLiteral("coalesced"), 1s));
    at(500ms);
    scheduler.reset();
    at(2s);
    ASSERT_EQ(log.runs.size(), 2u);
    for (const OperationRun& run : log.runs) {
        EXPECT_TRUE(run.ranFully) << run.label.toStdString();
        EXPECT_EQ(run.end, 1300ms) << run.label.toStdString();
    }
}

TEST_F(KeyedTaskSchedulerTest, CycleCancelledByResetLeavesTheNextCycleItsBookkeeping) {
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("before"), 1s));  // runs 0.3 to 1.3 s
    at(500ms);
    scheduler.reset();
    at(600ms);
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("after"), 1s));  // runs 0.9 to 1.9 s
    at(700ms);
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("dropped")));  // asks for a follow-up
    at(1500ms);  // the cancelled cycle has ended; the new one is still under way
    scheduler.coalesce(kKey, 300ms, work(QStringLiteral("dropped too")));
    at(4s);
    EXPECT_EQ(labels(), (std::vector<QString>{"before", "after", "after"}));
    EXPECT_EQ(starts(), (std::vector<ms>{300ms, 900ms, 2200ms}));
}

}  // namespace
