#include "Platform/exec/AsyncStream.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

class AsyncStreamTest : public ::testing::Test {
protected:
    VirtualClock clock;
    VirtualExecutor exec{clock};
};

using Seen = std::shared_ptr<std::vector<int>>;

// Reads until the stream ends.
Task<void> consume(std::shared_ptr<AsyncStream<int>> stream, Seen seen) {
    for (;;) {
        auto next = co_await stream->next();
        if (!next) break;
        seen->push_back(*next);
    }
}

TEST_F(AsyncStreamTest, DeliversElementsInOrderThenEndsAfterFinish) {
    auto [stream, producer] = AsyncStream<int>::make();
    int terminations = 0;
    producer.onTerminate([&] { ++terminations; });
    producer.push(1);  // before anyone waits
    auto seen = std::make_shared<std::vector<int>>();
    auto handle = spawn(exec.main(), consume(std::make_shared<AsyncStream<int>>(std::move(stream)), seen));
    exec.runUntilIdle();
    EXPECT_EQ(*seen, std::vector<int>{1});
    std::thread other([p = producer] {
        for (int i = 2; i <= 50; ++i) p.push(i);
    });
    other.join();
    producer.push(51);
    producer.finish();  // what is buffered still arrives
    EXPECT_EQ(terminations, 1);
    exec.runUntilIdle();
    ASSERT_TRUE(handle.isDone());
    ASSERT_EQ(seen->size(), 51u);
    for (int i = 0; i < 51; ++i) EXPECT_EQ((*seen)[i], i + 1);
    producer.push(99);  // after the end: dropped
    EXPECT_TRUE(producer.isTerminated());
    EXPECT_EQ(terminations, 1);
}

TEST_F(AsyncStreamTest, CancellingTheConsumingTaskEndsTheStreamAndRunsTheHook) {
    auto [stream, producer] = AsyncStream<int>::make();
    bool terminated = false;
    producer.onTerminate([&] { terminated = true; });
    auto seen = std::make_shared<std::vector<int>>();
    auto handle = spawn(exec.main(), consume(std::make_shared<AsyncStream<int>>(std::move(stream)), seen));
    producer.push(1);
    exec.runUntilIdle();
    EXPECT_FALSE(handle.isDone());  // waiting for more
    handle.cancel();
    EXPECT_TRUE(terminated);  // at once, on the cancelling thread
    EXPECT_TRUE(producer.isTerminated());
    producer.push(2);
    exec.runUntilIdle();
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(*seen, std::vector<int>{1});
}

TEST_F(AsyncStreamTest, DroppingTheConsumerEndsTheStream) {
    auto [stream, producer] = AsyncStream<int>::make();
    bool terminated = false;
    producer.onTerminate([&] { terminated = true; });
    producer.push(1);
    { auto gone = std::move(stream); }
    EXPECT_TRUE(terminated);
    EXPECT_TRUE(producer.isTerminated());
    bool late = false;
    producer.onTerminate([&] { late = true; });  // set after the end: runs at once
    EXPECT_TRUE(late);
}

Task<std::optional<int>> nextOf(std::shared_ptr<AsyncStream<int>> stream) { co_return co_await stream->next(); }

TEST_F(AsyncStreamTest, NextInAnAlreadyCancelledTaskEndsTheStream) {
    auto [stream, producer] = AsyncStream<int>::make();
    bool terminated = false;
    producer.onTerminate([&] { terminated = true; });
    producer.push(1);
    auto handle = spawn(exec.main(), nextOf(std::make_shared<AsyncStream<int>>(std::move(stream))));
    handle.cancel();
    exec.runUntilIdle();
    EXPECT_EQ(handle.value(), std::optional<std::optional<int>>(std::optional<int>{}));
    EXPECT_TRUE(terminated);
}

}  // namespace
}  // namespace platform
