#include "Platform/exec/VirtualExecutor.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/FrameBeat.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <gtest/gtest.h>

#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

TEST(TimingCurveTest, EndsAndShapes) {
    for (const TimingCurve c : {TimingCurve::linear(), TimingCurve::easeIn(), TimingCurve::easeOut(),
                                TimingCurve::panelFrame(), TimingCurve::panelExit()}) {
        EXPECT_EQ(c.value(0), 0);
        EXPECT_EQ(c.value(1), 1);
        EXPECT_EQ(c.value(-1), 0);
        EXPECT_EQ(c.value(2), 1);
        double last = 0;
        for (int i = 1; i <= 100; ++i) {  // never runs backwards
            const double v = c.value(i / 100.0);
            EXPECT_GE(v, last - 1e-9);
            last = v;
        }
    }
    EXPECT_NEAR(TimingCurve::linear().value(0.3), 0.3, 1e-6);
    // The panel curve rises fast and settles: most of the way at a third of the time.
    EXPECT_GT(TimingCurve::panelFrame().value(1.0 / 3), 0.8);
    // The exit curve starts slowly.
    EXPECT_LT(TimingCurve::panelExit().value(0.25), 0.1);
    EXPECT_LT(TimingCurve::easeIn().value(0.5), 0.5);
    EXPECT_GT(TimingCurve::easeOut().value(0.5), 0.5);
}

TEST(SpringCurveTest, SettlesAtItsTargetAndUnderDampedSpringsOvershoot) {
    const SpringCurve critical(0.25, 1);
    EXPECT_EQ(critical.value(0), 0);
    EXPECT_NEAR(critical.value(critical.settlingTime()), 1, 1e-3);
    double peak = 0;
    const SpringCurve bouncy(0.4, 0.5);
    for (double t = 0; t < 2; t += 0.005) peak = std::max(peak, bouncy.value(t));
    EXPECT_GT(peak, 1.05);
    for (double t = 0; t < 2; t += 0.005) EXPECT_LE(critical.value(t), 1 + 1e-9);
}

class AnimationTest : public ::testing::Test {
protected:
    void setSpeed(double s) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), s); }
    platform::test::SimScope sim;
};

TEST_F(AnimationTest, RunsOnVirtualTimeAndEndsWithItsDone) {
    Animation animation;
    std::vector<double> steps;
    bool done = false;
    animation.start(300ms, TimingCurve::linear(), [&](double p) { steps.push_back(p); }, [&] { done = true; });
    EXPECT_TRUE(steps.empty());
    sim.exec().advance(150ms);
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.back(), 0.5, 0.06);
    EXPECT_FALSE(done);
    sim.exec().advance(160ms);
    EXPECT_EQ(steps.back(), 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(animation.isRunning());
}

TEST_F(AnimationTest, StopLeavesTheValueAndSkipsDone) {
    Animation animation;
    double last = 0;
    bool done = false;
    animation.start(300ms, TimingCurve::linear(), [&](double p) { last = p; }, [&] { done = true; });
    sim.exec().advance(100ms);
    animation.stop();
    const double stoppedAt = last;
    sim.exec().advance(1s);
    EXPECT_EQ(last, stoppedAt);
    EXPECT_FALSE(done);
}

TEST_F(AnimationTest, TheGlobalSpeedScalesDurations) {
    struct Case {
        double speed;
        std::optional<platform::Duration> expected;
    };
    const Case cases[] = {{1, 350ms}, {2, 175ms}, {0.5, 350ms}, {1e-9, 350ms}, {-1, 350ms}, {3.98, platform::Duration(std::int64_t(350e6 / 3.98))},
                          {3.99, std::nullopt}, {8, std::nullopt}, {0, 350ms}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(scaledAnimationDuration(350ms, c.speed), c.expected);
    }
    setSpeed(4);
    EXPECT_EQ(currentAnimationSpeed(), 4);
    // A zero duration takes the final step at once.
    Animation animation;
    double last = 0;
    animation.start(scaledAnimationDuration(350ms, currentAnimationSpeed()).value_or(platform::Duration::zero()),
                    TimingCurve::panelFrame(), [&](double p) { last = p; });
    EXPECT_EQ(last, 1);
}

// Animations started apart step together on the display's beat: a frame's steps are run by one
// wake and drawn by one repaint.
TEST_F(AnimationTest, AnimationsStartedApartStepOnTheSameBeat) {
    sim.exec().advanceTo(frame_beat::next(sim.clock().uptime()) + 3ms);
    std::vector<platform::Duration> first, second;
    Animation a, b;
    a.start(200ms, TimingCurve::linear(), [&](double) { first.push_back(sim.clock().uptime()); });
    sim.exec().advance(7ms);
    b.start(200ms, TimingCurve::linear(), [&](double) { second.push_back(sim.clock().uptime()); });
    for (int i = 0; i < 20; ++i) sim.exec().advance(5ms);
    ASSERT_GE(first.size(), 5u);
    ASSERT_GE(second.size(), 5u);
    for (const platform::Duration at : first) EXPECT_EQ(frame_beat::at(at), at) << at.count();
    // The one started 7 ms later took its first step on the same beat as the first one's first.
    EXPECT_EQ(second.front(), first.front());
    EXPECT_EQ(std::vector(first.begin(), first.begin() + 5), std::vector(second.begin(), second.begin() + 5));
}

TEST_F(AnimationTest, ASpringRunsUntilItSettles) {
    Animation animation;
    double last = 0;
    bool done = false;
    const SpringCurve spring(0.25, 1);
    animation.start(spring, [&](double p) { last = p; }, [&] { done = true; });
    sim.exec().advance(platform::Duration(std::int64_t(spring.settlingTime() * 1e9)) + 40ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(last, 1);
}

}  // namespace
