#include "Platform/exec/Queue.h"
#include "Platform/exec/Timer.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

class TimerTest : public ::testing::Test {
protected:
    VirtualClock clock;
    VirtualExecutor exec{clock};
    std::vector<Duration> fired;  // continuous time of each fire

    Timer schedule(Duration fromNow, Duration interval = {}, Duration tolerance = {}) {
        return Timer::schedule(exec.main(), clock.now().addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(fromNow).count()),
                               interval, tolerance, [this] { fired.push_back(clock.continuous()); });
    }
};

TEST_F(TimerTest, FiresWithinItsTolerance) {
    struct Case {
        Duration fire, tolerance;
    };
    for (const Case c : {Case{900s, 900s}, Case{86400s, 0s}, Case{60s, 1s}, Case{0s, 0s}}) {
        fired.clear();
        const Duration start = clock.continuous();
        Timer timer = schedule(c.fire, 0s, c.tolerance);
        exec.advance(c.fire + c.tolerance);
        ASSERT_EQ(fired.size(), 1u) << c.fire.count();
        EXPECT_GE(fired[0], start + c.fire);
        EXPECT_LE(fired[0], start + c.fire + c.tolerance);
        EXPECT_FALSE(timer.isValid());  // a one-shot timer ends with its fire
    }
}

TEST_F(TimerTest, FireDateInThePastFiresAtOnce) {
    Timer timer = Timer::schedule(exec.main(), clock.now().addSecs(-30), 0s, 0s, [this] { fired.push_back(clock.continuous()); });
    exec.runUntilIdle();
    EXPECT_EQ(fired, std::vector<Duration>{0s});
}

TEST_F(TimerTest, RepeatsAtItsIntervalUntilInvalidated) {
    Timer timer = schedule(60s, 60s);
    exec.advance(200s);
    EXPECT_EQ(fired, (std::vector<Duration>{60s, 120s, 180s}));
    EXPECT_TRUE(timer.isValid());
    timer.invalidate();
    EXPECT_FALSE(timer.isValid());
    exec.advance(200s);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_TRUE(exec.isIdle());
}

TEST_F(TimerTest, InvalidatingFromItsOwnWorkStopsIt) {
    Timer timer;
    int count = 0;
    timer = Timer::schedule(exec.main(), clock.now().addSecs(1), 1s, 0s, [&] {
        if (++count == 2) timer.invalidate();
    });
    exec.advance(10s);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(timer.isValid());
}

TEST_F(TimerTest, AWallClockChangeMovesNoTimer) {
    Timer timer = schedule(900s);
    clock.setWallTime(clock.now().addDays(1));
    exec.runUntilIdle();
    EXPECT_TRUE(fired.empty());
    clock.setWallTime(clock.now().addDays(-2));
    exec.advance(899s);
    EXPECT_TRUE(fired.empty());
    exec.advance(1s);
    EXPECT_EQ(fired, std::vector<Duration>{900s});
}

TEST_F(TimerTest, ATimerThatCameDueDuringSystemSleepFiresAtWake) {
    Timer timer = schedule(60s);
    clock.systemSleep(120s);
    EXPECT_TRUE(fired.empty());
    exec.runUntilIdle();
    EXPECT_EQ(fired, std::vector<Duration>{120s});
    EXPECT_EQ(clock.uptime(), 0s);
}

TEST_F(TimerTest, ARepeatingTimerSkipsFiresMissedDuringSleep) {
    Timer timer = schedule(10s, 10s);
    clock.systemSleep(35s);
    exec.runUntilIdle();
    exec.advance(5s);
    EXPECT_EQ(fired, (std::vector<Duration>{35s, 40s}));
}

}  // namespace
}  // namespace platform
