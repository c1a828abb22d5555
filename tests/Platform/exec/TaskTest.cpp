#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/exec/WhenAll.h"
#include "Platform/exec/WithTimeout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

class TaskTest : public ::testing::Test {
protected:
    VirtualClock clock;
    VirtualExecutor exec{clock};
};

Task<int> identity(int i) { co_return i; }

Task<int> resumeAt(int i) {
    auto resumeNow = [i](Continuation<int> c) { c.resume(i); };
    auto r = co_await withContinuation<int>(resumeNow);
    co_return r ? *r : -1;
}

Task<long long> awaitLoop(int steps) {
    long long sum = 0;
    for (int i = 0; i < steps; ++i) {
        sum += co_await identity(i);
        sum -= co_await resumeAt(i);
        sum += co_await resumeAt(i);
    }
    co_return sum;
}

TEST_F(TaskTest, AHundredThousandStepAwaitLoopCompletes) {
    constexpr int kSteps = 100'000;
    auto handle = spawn(exec.main(), awaitLoop(kSteps));
    exec.runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), (long long)kSteps * (kSteps - 1) / 2);
    EXPECT_EQ(exec.taskCount(), 0u);
    EXPECT_TRUE(exec.violations().isEmpty());
}

Task<void> note(std::shared_ptr<std::vector<QString>> log, QString what) {
    log->push_back(what);
    co_return;
}

Task<void> parentNoting(std::shared_ptr<std::vector<QString>> log) {
    log->push_back("parent");
    co_await note(log, "child");
    log->push_back("parent again");
}

TEST_F(TaskTest, EveryStartAndResumptionIsPostedToTheQueue) {
    auto log = std::make_shared<std::vector<QString>>();
    spawn(exec.main(), parentNoting(log));
    exec.main().post([log] { log->push_back("posted after spawn"); });
    EXPECT_TRUE(log->empty());  // spawning runs nothing inline
    exec.runUntilIdle();
    // The child's start and the parent's resumption queue behind the earlier post.
    EXPECT_EQ(*log, (std::vector<QString>{"parent", "posted after spawn", "child", "parent again"}));
}

struct Flag {
    std::shared_ptr<bool> set;
    ~Flag() {
        if (set) *set = true;
    }
};

Task<void> holdFlag(std::shared_ptr<bool> destroyed) {
    Flag flag{destroyed};
    co_return;
}

TEST_F(TaskTest, ATaskNeverStartedFreesItsFrame) {
    auto destroyed = std::make_shared<bool>(false);
    {
        Task<void> unused = holdFlag(destroyed);
    }
    EXPECT_FALSE(*destroyed);  // lazy: the body never ran, so its local was never built
    EXPECT_EQ(destroyed.use_count(), 1);  // and the frame's copy of the argument is gone
}

Task<Result<void>> sleepInChild(std::shared_ptr<bool> sawCancel) {
    auto slept = co_await sleep(1h);
    *sawCancel = co_await isCancelled();
    co_return slept;
}

Task<Result<void>> parentOf(Task<Result<void>> child) { co_return co_await std::move(child); }

TEST_F(TaskTest, CancellationReachesAwaitedChildren) {
    auto sawCancel = std::make_shared<bool>(false);
    auto handle = spawn(exec.main(), parentOf(sleepInChild(sawCancel)));
    exec.advance(1s);
    EXPECT_FALSE(handle.isDone());
    handle.cancel();
    EXPECT_TRUE(handle.isCancelled());
    exec.runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), Result<void>(std::unexpected(Error{"platform", 1, "cancelled"})));
    EXPECT_TRUE(*sawCancel);
    EXPECT_EQ(clock.uptime(), 1s);
    EXPECT_TRUE(exec.isIdle());  // the sleep's deadline went with it
}

Task<Result<void>> sleepOnly(Duration d) { co_return co_await sleep(d); }

TEST_F(TaskTest, SleepCountsContinuousTimeAndEndsAtOnceWhenAlreadyCancelled) {
    auto sleeper = spawn(exec.main(), sleepOnly(10s));
    exec.runUntilIdle();
    clock.systemSleep(10s);
    exec.runUntilIdle();
    EXPECT_EQ(sleeper.value(), Result<void>());

    auto cancelled = spawn(exec.main(), sleepOnly(10s));
    cancelled.cancel();
    exec.runUntilIdle();
    ASSERT_TRUE(cancelled.isDone());
    EXPECT_FALSE(cancelled.value()->has_value());
}

Task<int> continuationCounting(std::shared_ptr<std::optional<Continuation<int>>> holder,
                               std::shared_ptr<std::atomic<int>> onCancelRuns, std::shared_ptr<std::atomic<int>> resumes) {
    auto keep = [holder](Continuation<int> c) { holder->emplace(std::move(c)); };
    auto onCancel = [onCancelRuns] { ++*onCancelRuns; };
    auto r = co_await withContinuation<int>(keep, onCancel);
    ++*resumes;
    co_return r ? *r : -1;
}

TEST_F(TaskTest, CancellingResolvesAContinuationAtOnceAndDropsALaterResume) {
    auto holder = std::make_shared<std::optional<Continuation<int>>>();
    auto onCancelRuns = std::make_shared<std::atomic<int>>(0);
    auto resumes = std::make_shared<std::atomic<int>>(0);
    auto handle = spawn(exec.main(), continuationCounting(holder, onCancelRuns, resumes));
    exec.runUntilIdle();
    ASSERT_TRUE(holder->has_value());
    handle.cancel();
    EXPECT_EQ(onCancelRuns->load(), 1);  // on the cancelling thread, before any drive
    (*holder)->resume(5);                // late: dropped without complaint
    exec.runUntilIdle();
    EXPECT_EQ(handle.value(), -1);
    EXPECT_EQ(resumes->load(), 1);
    handle.cancel();
    EXPECT_EQ(onCancelRuns->load(), 1);
    EXPECT_TRUE(exec.violations().isEmpty());
}

TEST_F(TaskTest, ResumeAndCancelRacingFromTwoThreadsResumeTheTaskOnce) {
    for (int round = 0; round < 200; ++round) {
        auto holder = std::make_shared<std::optional<Continuation<int>>>();
        auto onCancelRuns = std::make_shared<std::atomic<int>>(0);
        auto resumes = std::make_shared<std::atomic<int>>(0);
        auto handle = spawn(exec.serial("race"), continuationCounting(holder, onCancelRuns, resumes));
        exec.runUntilIdle();
        ASSERT_TRUE(holder->has_value());
        std::atomic<bool> go{false};
        std::thread resumer([&] {
            while (!go) std::this_thread::yield();
            (*holder)->resume(round);
        });
        std::thread canceller([&] {
            while (!go) std::this_thread::yield();
            handle.cancel();
        });
        go = true;
        resumer.join();
        canceller.join();
        exec.runUntilIdle();
        ASSERT_TRUE(handle.isDone());
        EXPECT_EQ(resumes->load(), 1);
        // onCancel runs exactly when cancellation won.
        EXPECT_EQ(onCancelRuns->load(), handle.value() == -1 ? 1 : 0);
        holder->reset();
    }
    EXPECT_TRUE(exec.violations().isEmpty());
}

Task<Result<int>> dropsItsContinuation() {
    auto drop = [](Continuation<int>) {};
    co_return co_await withContinuation<int>(drop);
}

TEST_F(TaskTest, ADroppedContinuationIsReportedAndLeavesItsTaskSuspended) {
    auto handle = spawn(exec.main(), dropsItsContinuation());
    exec.runUntilIdle();
    EXPECT_FALSE(handle.isDone());
    EXPECT_EQ(exec.taskCount(), 1u);
    ASSERT_EQ(exec.violations().size(), 1);
    EXPECT_TRUE(exec.violations().front().contains("dropped"));
}

TEST_F(TaskTest, ShutdownDestroysSuspendedTasksWithoutReportingTheirContinuations) {
    auto holder = std::make_shared<std::optional<Continuation<int>>>();
    auto zero = std::make_shared<std::atomic<int>>(0);
    auto handle = spawn(exec.main(), continuationCounting(holder, zero, zero));
    exec.runUntilIdle();
    ASSERT_TRUE(holder->has_value());
    exec.main().post([c = **holder] {});  // pending work owns the last copy
    holder->reset();
    exec.shutdown();
    EXPECT_EQ(exec.taskCount(), 0u);
    EXPECT_TRUE(exec.violations().isEmpty());
}

Task<QStringList> hopAround(Queue* serial, Queue* main) {
    QStringList where;
    co_await on(*serial);
    where << (serial->isCurrent() ? "serial" : "elsewhere");
    co_await on(*main);
    where << (main->isCurrent() ? "main" : "elsewhere");
    co_await passThrough(*serial);
    where << (main->isCurrent() ? "main" : "elsewhere");
    co_return where;
}

TEST_F(TaskTest, OnMovesTheTaskAndPassThroughComesBackAfterTheQueuesEarlierWork) {
    Queue& serial = exec.serial("hop");
    auto handle = spawn(exec.main(), hopAround(&serial, &exec.main()));
    exec.runUntilIdle();
    EXPECT_EQ(handle.value(), (QStringList{"serial", "main", "main"}));

    // passThrough waits behind what the queue already holds.
    std::vector<QString> order;
    serial.post([&] { order.push_back("queued before"); });
    auto later = spawn(exec.main(), hopAround(&serial, &exec.main()));
    serial.post([&] { order.push_back("queued after the task"); });
    exec.runUntilIdle();
    EXPECT_EQ(order.front(), "queued before");
    EXPECT_TRUE(later.isDone());
}

Task<int> answerIn(Duration d) {
    co_await sleep(d);
    co_return 7;
}

Task<int> awaitHandle(TaskHandle<int> other) { co_return co_await other + 1; }

TEST_F(TaskTest, SeveralTasksAwaitOneHandle) {
    auto source = spawn(exec.global(), answerIn(5s));
    auto a = spawn(exec.main(), awaitHandle(source));
    auto b = spawn(exec.serial("b"), awaitHandle(source));
    exec.advance(4s);
    EXPECT_FALSE(a.isDone());
    exec.advance(1s);
    EXPECT_EQ(a.value(), 8);
    EXPECT_EQ(b.value(), 8);
    auto c = spawn(exec.main(), awaitHandle(source));  // awaiting a finished task
    exec.runUntilIdle();
    EXPECT_EQ(c.value(), 8);
}

Task<std::optional<int>> finishesIn(Duration d) {
    // Bound first: g++ 12 miscompiles a co_await in an if condition whose branch co_returns.
    auto slept = co_await sleep(d);
    if (!slept) co_return std::nullopt;
    co_return 3;
}

// Waits on another task's handle, which no cancellation interrupts.
Task<std::optional<int>> ignoresCancellation(TaskHandle<int> other) { co_return co_await other; }

Task<std::optional<int>> limited(Duration limit, Task<std::optional<int>> child) {
    co_return co_await withTimeout(limit, std::move(child));
}

TEST_F(TaskTest, WithTimeoutYieldsTheResultWhenTheTaskEndsFirst) {
    auto handle = spawn(exec.main(), limited(10s, finishesIn(2s)));
    exec.advance(2s);
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), std::optional<std::optional<int>>(3));
    EXPECT_TRUE(exec.isIdle());  // the deadline was withdrawn
}

TEST_F(TaskTest, WithTimeoutReturnsAtTheDeadlineEvenWhenTheTaskIgnoresCancellation) {
    auto slow = spawn(exec.global(), answerIn(1h));
    auto handle = spawn(exec.main(), limited(10s, ignoresCancellation(slow)));
    exec.advance(10s - 1ns);
    EXPECT_FALSE(handle.isDone());
    exec.advance(1ns);
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), std::optional<std::optional<int>>(std::optional<int>{}));
    EXPECT_EQ(exec.taskCount(), 2u);  // the child goes on, on its own
    exec.advance(1h);
    EXPECT_EQ(exec.taskCount(), 0u);
    EXPECT_TRUE(exec.violations().isEmpty());
}

TEST_F(TaskTest, WithTimeoutEndsAtOnceWhenItsTaskIsCancelled) {
    auto handle = spawn(exec.main(), limited(10s, finishesIn(1h)));
    exec.advance(1s);
    handle.cancel();
    exec.runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), std::optional<std::optional<int>>(std::optional<int>{}));
    EXPECT_EQ(exec.taskCount(), 0u);
    EXPECT_TRUE(exec.isIdle());
}

Task<int> sleepThenReport(int i, Duration d) {
    auto slept = co_await sleep(d);
    co_return slept ? i : -i;
}

Task<std::vector<int>> all(std::vector<Task<int>> tasks) { co_return co_await whenAll(std::move(tasks)); }

TEST_F(TaskTest, WhenAllPassesCancellationToEveryChildAndStillCollectsThem) {
    std::vector<Task<int>> tasks;
    tasks.push_back(sleepThenReport(1, 1s));
    tasks.push_back(sleepThenReport(2, 1h));
    tasks.push_back(sleepThenReport(3, 2h));
    auto handle = spawn(exec.main(), all(std::move(tasks)));
    exec.advance(2s);
    EXPECT_FALSE(handle.isDone());
    handle.cancel();
    exec.runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.value(), (std::vector<int>{1, -2, -3}));
    EXPECT_EQ(clock.uptime(), 2s);
}

TEST_F(TaskTest, WhenAllOfNothingIsEmpty) {
    auto handle = spawn(exec.main(), all({}));
    exec.runUntilIdle();
    EXPECT_EQ(handle.value(), std::vector<int>{});
}

}  // namespace
}  // namespace platform
