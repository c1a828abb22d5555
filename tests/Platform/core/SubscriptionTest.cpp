#include "Platform/core/Subscribers.h"

#include <gtest/gtest.h>

namespace {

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
    Subscribers<> source;
    int calls = 0;
    Subscription sub;
    sub = source.add([&] {
        ++calls;
        sub.cancel();
    });
    source.notify();
    source.notify();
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
