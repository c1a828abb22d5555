#include "ExecutorHarness.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WhenAll.h"
#include "Platform/exec/WithTimeout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace platform::testing {
namespace {

// Behaviour both executors share; each test runs on virtual time and on real threads.
class ExecutorContract : public ::testing::TestWithParam<ExecutorKind> {
protected:
    void SetUp() override { harness = makeHarness(GetParam()); }
    Executor& exec() { return harness->exec(); }
    bool driveUntil(const std::function<bool()>& done, Duration within = 2s) {
        return harness->driveUntil(done, within);
    }

    std::unique_ptr<ExecutorHarness> harness;
};

// A thread-safe record of what ran, in order.
class Log {
public:
    void add(int v) {
        std::lock_guard lock(mutex_);
        values_.push_back(v);
    }
    std::vector<int> values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }
    std::size_t size() const { return values().size(); }

private:
    mutable std::mutex mutex_;
    std::vector<int> values_;
};

TEST_P(ExecutorContract, SerialAndMainQueuesRunWorkInPostOrder) {
    for (Queue* queue : {&exec().main(), &exec().serial("contract.fifo")}) {
        Log log;
        for (int i = 0; i < 200; ++i) queue->post([&log, i] { log.add(i); });
        ASSERT_TRUE(driveUntil([&] { return log.size() == 200; })) << queue->label().toStdString();
        std::vector<int> expected(200);
        for (int i = 0; i < 200; ++i) expected[i] = i;
        EXPECT_EQ(log.values(), expected) << queue->label().toStdString();
    }
}

TEST_P(ExecutorContract, DelayedWorkRunsInDeadlineOrderAndCancelledWorkNever) {
    for (Queue* queue : {&exec().main(), &exec().serial("contract.delays"), &exec().global(QoS::utility)}) {
        Log log;
        queue->postAfter(60ms, [&log] { log.add(3); });
        WorkItem cancelled = queue->postAfter(40ms, [&log] { log.add(99); });
        queue->postAfter(20ms, [&log] { log.add(1); });
        queue->postAfterContinuous(40ms, [&log] { log.add(2); });
        cancelled.cancel();
        ASSERT_TRUE(driveUntil([&] { return log.size() >= 3; })) << queue->label().toStdString();
        // Give a wrongly kept cancelled item its chance to show up.
        std::atomic<bool> later{false};
        queue->postAfter(80ms, [&later] { later = true; });
        ASSERT_TRUE(driveUntil([&] { return later.load(); }));
        EXPECT_EQ(log.values(), (std::vector<int>{1, 2, 3})) << queue->label().toStdString();
        EXPECT_TRUE(cancelled.isCancelled());
    }
}

TEST_P(ExecutorContract, WorkRunsWithItsOwnQueueCurrent) {
    Queue& serial = exec().serial("contract.current");
    EXPECT_EQ(&exec().serial("contract.current"), &serial);  // one queue per label
    for (Queue* queue : {&exec().main(), &serial, &exec().global()}) {
        std::atomic<bool> ran{false}, current{false}, others{true}, found{false};
        queue->post([&, queue] {
            current = queue->isCurrent();
            found = exec().currentQueue() == queue;
            for (Queue* other : {&exec().main(), &serial, &exec().global()})
                if (other != queue && other->isCurrent()) others = false;
            ran = true;
        });
        ASSERT_TRUE(driveUntil([&] { return ran.load(); })) << queue->label().toStdString();
        EXPECT_TRUE(current) << queue->label().toStdString();
        EXPECT_TRUE(found) << queue->label().toStdString();
        EXPECT_TRUE(others) << queue->label().toStdString();
    }
}

TEST_P(ExecutorContract, DelayedMainWorkPostedFromASerialQueueRunsOnMain) {
    std::atomic<bool> ran{false}, onMain{false};
    exec().serial("contract.hop").post([&] {
        exec().main().postAfter(30ms, [&] {
            onMain = exec().main().isCurrent();
            ran = true;
        });
    });
    ASSERT_TRUE(driveUntil([&] { return ran.load(); }));
    EXPECT_TRUE(onMain);
}

TEST_P(ExecutorContract, SyncRunsWorkOnTheTargetBeforeReturning) {
    Queue& a = exec().serial("contract.syncA");
    Queue& b = exec().serial("contract.syncB");
    std::atomic<bool> done{false}, seenAfterSync{false}, ranOnB{false};
    int value = 0;
    a.post([&] {
        b.sync([&] {
            ranOnB = b.isCurrent();
            value = 7;
        });
        seenAfterSync = value == 7;
        done = true;
    });
    ASSERT_TRUE(driveUntil([&] { return done.load(); }));
    EXPECT_TRUE(ranOnB);
    EXPECT_TRUE(seenAfterSync);
    EXPECT_TRUE(harness->violations().isEmpty());
}

TEST_P(ExecutorContract, SyncOntoTheCallersOwnQueueIsAViolation) {
    Queue& a = exec().serial("contract.selfSync");
    std::atomic<bool> ran{false};
    a.post([&] { a.sync([&] { ran = true; }); });
    ASSERT_TRUE(driveUntil([&] { return ran.load(); }));
    ASSERT_EQ(harness->violations().size(), 1);
    EXPECT_TRUE(harness->violations().front().contains("contract.selfSync"));
}

Task<int> answerAfter(Duration delay) {
    auto slept = co_await sleep(delay);
    co_return slept ? 42 : -1;
}

Task<int> addOne(Duration delay) {
    const int inner = co_await answerAfter(delay);
    co_return inner + 1;
}

TEST_P(ExecutorContract, SpawnedTaskAwaitsChildAndSleeps) {
    auto handle = spawn(exec().main(), addOne(20ms));
    ASSERT_TRUE(driveUntil([&] { return handle.isDone(); }));
    EXPECT_EQ(handle.value(), 43);
}

TEST_P(ExecutorContract, CancellingASleepingTaskEndsItsSleepWithCancelled) {
    auto handle = spawn(exec().serial("contract.cancel"), answerAfter(1h));
    harness->pass(10ms);
    EXPECT_FALSE(handle.isDone());
    handle.cancel();
    handle.cancel();  // idempotent
    ASSERT_TRUE(driveUntil([&] { return handle.isDone(); }));
    EXPECT_EQ(handle.value(), -1);
}

// Hangs in a continuation nobody resumes; the holder keeps it from counting as dropped.
Task<std::optional<int>> hangInContinuation(std::shared_ptr<std::optional<Continuation<int>>> holder,
                                            std::shared_ptr<std::atomic<bool>> onCancelRan) {
    auto keep = [holder](Continuation<int> c) { holder->emplace(std::move(c)); };
    auto onCancel = [onCancelRan] { *onCancelRan = true; };
    auto result = co_await withContinuation<int>(keep, onCancel);
    if (!result) co_return std::nullopt;
    co_return *result;
}

Task<std::optional<int>> timeoutOf(Duration limit, Task<std::optional<int>> child) {
    co_return co_await withTimeout(limit, std::move(child));
}

TEST_P(ExecutorContract, WithTimeoutReturnsWhenTheAwaitedWorkHangs) {
    auto holder = std::make_shared<std::optional<Continuation<int>>>();
    auto onCancelRan = std::make_shared<std::atomic<bool>>(false);
    auto handle = spawn(exec().main(), timeoutOf(50ms, hangInContinuation(holder, onCancelRan)));
    ASSERT_TRUE(driveUntil([&] { return handle.isDone(); }));
    EXPECT_EQ(handle.value(), std::optional<std::optional<int>>(std::optional<int>{}));
    EXPECT_TRUE(*onCancelRan);
    holder->reset();
    EXPECT_TRUE(harness->violations().isEmpty());
}

Task<int> indexAfter(int index, Duration delay, std::shared_ptr<std::atomic<int>> onGlobal, Queue* global) {
    if (global->isCurrent()) ++*onGlobal;
    co_await sleep(delay);
    co_return index;
}

Task<std::vector<int>> gather(std::vector<Task<int>> tasks) { co_return co_await whenAll(std::move(tasks)); }

TEST_P(ExecutorContract, WhenAllKeepsInputOrderAndRunsChildrenOnGlobal) {
    auto onGlobal = std::make_shared<std::atomic<int>>(0);
    std::vector<Task<int>> tasks;
    for (int i = 0; i < 5; ++i) tasks.push_back(indexAfter(i, (50 - 10 * i) * 1ms, onGlobal, &exec().global()));
    auto handle = spawn(exec().main(), gather(std::move(tasks)));
    ASSERT_TRUE(driveUntil([&] { return handle.isDone(); }));
    EXPECT_EQ(handle.value(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onGlobal->load(), 5);
}

Task<Result<int>> resumedTwice() {
    auto twice = [](Continuation<int> c) {
        c.resume(1);
        c.resume(2);
    };
    co_return co_await withContinuation<int>(twice);
}

TEST_P(ExecutorContract, AContinuationResumedTwiceIsReported) {
    auto handle = spawn(exec().serial("contract.twice"), resumedTwice());
    ASSERT_TRUE(driveUntil([&] { return handle.isDone(); }));
    EXPECT_EQ(handle.value(), Result<int>(1));
    ASSERT_EQ(harness->violations().size(), 1);
    EXPECT_TRUE(harness->violations().front().contains("more than once"));
}

struct DestroyFlag {
    std::shared_ptr<std::atomic<bool>> flag;
    ~DestroyFlag() {
        if (flag) *flag = true;
    }
};

Task<void> sleepHolding(std::shared_ptr<std::atomic<bool>> destroyed) {
    DestroyFlag guard{destroyed};
    co_await sleep(1h);
}

TEST_P(ExecutorContract, ShutdownDestroysSuspendedTasksAndDropsLaterWork) {
    auto destroyed = std::make_shared<std::atomic<bool>>(false);
    auto handle = spawn(exec().main(), sleepHolding(destroyed));
    harness->pass(10ms);
    EXPECT_FALSE(*destroyed);
    exec().shutdown();
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(handle.isDone());
    std::atomic<bool> ran{false};
    exec().main().post([&] { ran = true; });
    harness->pass(20ms);
    EXPECT_FALSE(ran);
}

INSTANTIATE_TEST_SUITE_P(Executors, ExecutorContract,
                         ::testing::Values(ExecutorKind::virtualTime, ExecutorKind::realThreads),
                         [](const auto& paramInfo) { return kindName(paramInfo.param); });

}  // namespace
}  // namespace platform::testing
