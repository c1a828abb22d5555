#include "ExecutorHarness.h"

#include "Platform/exec/Queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace platform::testing {
namespace {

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
