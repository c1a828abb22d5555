#include "TrackerFixture.h"

#include "Quellarix/tracking/DestroyBurstState.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

using ms = std::chrono::milliseconds;

// Destroy intervals within a burst, and a new burst after a pause.
TEST(DestroyBurstStateTest, IntervalsGrowDuringBurstAndRestartAfterPause) {
    struct Case {
        ms at;
        ms interval;
        int count;
    };
    const Case cases[] = {{0ms, 50ms, 1},    {100ms, 100ms, 2}, {200ms, 200ms, 3}, {300ms, 400ms, 4},
                          {400ms, 800ms, 5}, {500ms, 800ms, 6}, {2500ms, 50ms, 1}};
    auto state = quellarix::DestroyBurstState::startingAt(0ms);
    for (const Case& c : cases) {
        state.record(c.at);
        EXPECT_EQ(state.currentInterval, c.interval) << c.at.count();
        EXPECT_EQ(state.eventCount, c.count) << c.at.count();
    }
}

TEST_F(TrackerTest, DestroyBurstIsHandledOnceItEnds) {
    startSettled();
    for (int i = 0; i < 4; ++i) {
        sim.desktop().closeWindow(i % 2 == 0 ? 901 : 902);
        advance(150ms);
        if (i == 1) break;
    }
    advance(3s);
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901, 902}));
    EXPECT_GE(countLogs("Destroy handler fired", "pid=412"), 1);
}

}  // namespace
}  // namespace tracking_test
