#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/skylight/ConnectionNotifyProcs.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ConnectionNotifyProcs;

// What a proc saw, and what it does when called.
struct Listener {
    std::vector<std::pair<std::uint32_t, quint32>> heard;  // event, window
    std::function<void()> onCall;
};

void record(std::uint32_t event, const void* data, std::uint32_t length, std::uintptr_t context) {
    auto* listener = reinterpret_cast<Listener*>(context);
    const quint32 window = data && length >= 12 ? qFromLittleEndian<quint32>(static_cast<const uchar*>(data) + 8) : 0;
    listener->heard.push_back({event, window});
    if (listener->onCall) listener->onCall();
}

class ConnectionNotifyProcsTest : public ::testing::Test {
protected:
    std::uintptr_t context(Listener& l) { return reinterpret_cast<std::uintptr_t>(&l); }

    platform::VirtualClock clock;
    platform::VirtualExecutor executor{clock};
    const std::shared_ptr<ConnectionNotifyProcs> procs = std::make_shared<ConnectionNotifyProcs>();
};

TEST_F(ConnectionNotifyProcsTest, EachProcOfTheEventHearsItOnTheQueueWithTheWindowAtByteEight) {
    Listener a, b, other;
    ASSERT_EQ(procs->add(1, &record, 1325, context(a)), platform::CGError::success);
    ASSERT_EQ(procs->add(1, &record, 1325, context(a)), platform::CGError::success) << "once per registration";
    ASSERT_EQ(procs->add(1, &record, 1325, context(b)), platform::CGError::success);
    ASSERT_EQ(procs->add(1, &record, 1326, context(other)), platform::CGError::success);
    EXPECT_EQ(procs->add(1, nullptr, 1325, 0), platform::CGError::illegalArgument);

    procs->post(executor.main(), 1325, 0x01020304);
    EXPECT_TRUE(a.heard.empty()) << "delivered on the queue, not in post";
    executor.runUntilIdle();
    using Heard = std::vector<std::pair<std::uint32_t, quint32>>;
    EXPECT_EQ(a.heard, (Heard{{1325, 0x01020304}}));
    EXPECT_EQ(b.heard, (Heard{{1325, 0x01020304}}));
    EXPECT_TRUE(other.heard.empty());
    EXPECT_EQ(procs->remove(1, &record, 1326, context(a)), platform::CGError::illegalArgument) << "never registered";
}

TEST_F(ConnectionNotifyProcsTest, AProcRemovedDuringADeliveryIsNotCalledAfterwards) {
    // The first proc removes the second, whose context then goes, before the second's turn.
    Listener first;
    auto second = std::make_unique<Listener>();
    ASSERT_EQ(procs->add(1, &record, 1325, context(first)), platform::CGError::success);
    ASSERT_EQ(procs->add(1, &record, 1325, context(*second)), platform::CGError::success);
    first.onCall = [&] {
        if (!second) return;
        EXPECT_EQ(procs->remove(1, &record, 1325, context(*second)), platform::CGError::success);
        second.reset();
    };
    procs->post(executor.main(), 1325, 7);
    executor.runUntilIdle();  // the second proc would be called on a freed context here
    EXPECT_EQ(first.heard.size(), 1u);

    // A proc may also remove itself while it runs.
    first.onCall = [&] { EXPECT_EQ(procs->remove(1, &record, 1325, context(first)), platform::CGError::success); };
    procs->post(executor.main(), 1325, 8);
    procs->post(executor.main(), 1325, 9);
    executor.runUntilIdle();
    EXPECT_EQ(first.heard.size(), 2u) << "removed at its second call, so not called a third time";
}

}  // namespace
