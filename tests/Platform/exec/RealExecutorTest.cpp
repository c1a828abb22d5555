#include "ExecutorHarness.h"

#include "Platform/exec/Queue.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform::testing {
namespace {

// The GUI thread's event loop runs them when it is about to block, after the main queue's work.
TEST(RealExecutorTest, BeforeWaitingObserversRunWhenTheEventLoopWouldBlock) {
    RealHarness harness;
    std::vector<int> ran;
    Subscription second = harness.exec().addBeforeWaitingObserver(2, [&] { ran.push_back(2); });
    Subscription first = harness.exec().addBeforeWaitingObserver(1, [&] { ran.push_back(1); });
    harness.exec().main().post([&] { ran.push_back(0); });
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    // After the posted work the loop waits again: first the lower order, then the other.
    const auto work = std::find(ran.begin(), ran.end(), 0);
    ASSERT_NE(work, ran.end());
    ASSERT_GE(ran.end() - work, 3);
    EXPECT_EQ(*(work + 1), 1);
    EXPECT_EQ(*(work + 2), 2);
    first.cancel();
    second.cancel();
    const std::size_t before = ran.size();
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ran.size(), before);
}

TEST(RealExecutorTest, SerialQueuesNeverOverlapTheirWork) {
    RealHarness harness;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    std::vector<Queue*> queues{&harness.exec().serial("overlap.one"), &harness.exec().serial("overlap.two")};
    std::vector<std::atomic<int>> active(queues.size());
    std::atomic<bool> overlapped{false};
    std::atomic<int> done{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const std::size_t q = std::size_t(i + t) % queues.size();
                queues[q]->post([&, q] {
                    if (active[q].fetch_add(1) != 0) overlapped = true;
                    for (int spin = 0; spin < 2000; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
                    active[q].fetch_sub(1);
                    ++done;
                });
            }
        });
    }
    for (auto& poster : posters) poster.join();
    ASSERT_TRUE(harness.driveUntil([&] { return done == kThreads * kPerThread; }, 5s));
    EXPECT_FALSE(overlapped);
}

TEST(RealExecutorTest, ShutdownReleasesASerialThreadBlockedInASyncOntoMain) {
    RealHarness harness;
    std::atomic<bool> waiting{false}, returned{false}, ran{false};
    harness.exec().serial("blocked").post([&] {
        waiting = true;
        harness.exec().main().sync([&] { ran = true; });  // the GUI thread is not pumping
        returned = true;
    });
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!waiting && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_TRUE(waiting);
    harness.exec().shutdown();  // would hang joining the serial thread if the sync kept waiting
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);
}

TEST(RealExecutorTest, ClocksAreMonotonicAndContinuousCountsAtLeastUptime) {
    RealClock clock;
    const Duration up1 = clock.uptime(), cont1 = clock.continuous();
    const Duration up2 = clock.uptime(), cont2 = clock.continuous();
    EXPECT_LE(up1, up2);
    EXPECT_LE(cont1, cont2);
    EXPECT_GE(cont2 + 1ms, up2);  // boot time includes every moment of uptime
    EXPECT_LE(qAbs(clock.now().msecsTo(QDateTime::currentDateTimeUtc())), 1000);
}

}  // namespace
}  // namespace platform::testing
