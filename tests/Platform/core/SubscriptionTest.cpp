#include "Platform/core/Subscribers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using platform::CancelWait;
using platform::Subscribers;
using platform::Subscription;

TEST(Subscription, CancelStopsDeliveryAndIsIdempotent) {
    Subscribers<int> source;
    int received = 0;
    Subscription sub = source.add([&](int v) { received += v; });
    source.notify(2);
    EXPECT_TRUE(sub);
    sub.cancel();
    sub.cancel();
    source.notify(5);
    EXPECT_EQ(received, 2);
    EXPECT_FALSE(sub);
    EXPECT_TRUE(source.empty());
}

TEST(Subscription, CancelFromInsideItsOwnCallback) {
    for (const CancelWait wait : {CancelWait::none, CancelWait::runningDelivery}) {
        Subscribers<> source(wait);
        int calls = 0;
        Subscription sub;
        sub = source.add([&] {
            ++calls;
            sub.cancel();  // a waiting cancel does not wait for itself
        });
        source.notify();
        source.notify();
        EXPECT_EQ(calls, 1);
    }
}

// What a subscriber frees right after cancelling is never used by a delivery still under way.
TEST(Subscription, AWaitingCancelReturnsOnlyOnceTheDeliveryUnderWayHasEnded) {
    Subscribers<> source(CancelWait::runningDelivery);
    std::atomic<bool> entered{false};
    std::atomic<bool> cancelling{false};
    std::atomic<bool> cancelReturned{false};
    bool sawCancelReturned = true;
    int calls = 0;
    Subscription sub = source.add([&] {
        ++calls;
        entered = true;
        while (!cancelling) std::this_thread::yield();
        // Long enough for a cancel that does not wait to have returned meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        sawCancelReturned = cancelReturned;
    });
    std::thread deliverer([&] { source.notify(); });
    while (!entered) std::this_thread::yield();
    cancelling = true;
    sub.cancel();
    cancelReturned = true;
    deliverer.join();
    EXPECT_FALSE(sawCancelReturned);
    source.notify();  // none starts after the cancel
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, DestroyedHandleCancelsAndOutlivedSourceIsInert) {
    int calls = 0;
    Subscription survivor;
    {
        Subscribers<> source;
        { Subscription scoped = source.add([&] { ++calls; }); }
        source.notify();
        survivor = source.add([&] { ++calls; });
    }
    survivor.cancel();  // the source is gone: nothing to remove, nothing crashes
    EXPECT_EQ(calls, 0);
}

}  // namespace
