#include "Corvalle/controls/SettingsProgressBar.h"
#include "Corvalle/controls/SettingsStepIndicator.h"
#include "Corvalle/controls/StepRules.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

TEST(StepRules, DotsUpToTheCurrentStepAreReachedAndOnlyItIsEnlarged) {
    EXPECT_EQ(stepDot(0, 1), (StepDot{true, false}));
    EXPECT_EQ(stepDot(1, 1), (StepDot{true, true}));
    EXPECT_EQ(stepDot(2, 1), (StepDot{false, false}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stepDot(i, -1), (StepDot{false, false}));  // before the first step
        EXPECT_EQ(stepDot(i, 3), (StepDot{true, false}));    // beyond the last
    }
    // Three captions at step 1: the first line is reached, the second not.
    EXPECT_TRUE(stepConnectorActive(0, 1));
    EXPECT_FALSE(stepConnectorActive(1, 1));
}

TEST(StepRules, ProgressFillsByTheStepOverTheLastAndStaysInTheTrack) {
    EXPECT_DOUBLE_EQ(progressFraction(0, 7), 1);
    EXPECT_DOUBLE_EQ(progressFraction(1, 0), 1);
    EXPECT_DOUBLE_EQ(progressFraction(5, 0), 0);
    EXPECT_DOUBLE_EQ(progressFraction(5, 2), 0.5);
    EXPECT_DOUBLE_EQ(progressFraction(5, 4), 1);
    EXPECT_DOUBLE_EQ(progressFraction(5, 6), 1.5);
    EXPECT_DOUBLE_EQ(progressFillWidth(200, 5, 2), 100);
    EXPECT_DOUBLE_EQ(progressFillWidth(200, 5, 6), 200);
    EXPECT_DOUBLE_EQ(progressFillWidth(200, 5, -3), 0);

    platform::test::SimScope sim;
    SettingsProgressBar bar(5, 2, Qt::blue, Qt::gray, 6, 3);
    bar.resize(300, 6);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 150);
    bar.setCurrentStep(4);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 300);
}

TEST(StepMotionTest, AnAnimatedStepSpringsEveryDotAndTheFillWhileAnUnanimatedOneJumps) {
    platform::test::SimScope sim;
    SettingsStepIndicator dots(4, 0, Qt::blue, Qt::gray, 8, 6);
    SettingsProgressBar bar(5, 0, Qt::blue, Qt::gray, 6, 3);
    bar.resize(400, 6);
    dots.setCurrentStep(2);  // two steps at once: both dots turn together
    bar.setCurrentStep(4);
    sim.exec().advance(84ms);
    const SettingsStepMotion& m = dots.motion();
    EXPECT_GT(m.reached(1), 0.3);
    EXPECT_LT(m.reached(1), 0.95);
    EXPECT_DOUBLE_EQ(m.reached(1), m.reached(2));
    EXPECT_DOUBLE_EQ(m.current(2), 1 - m.current(0));
    EXPECT_EQ(m.reached(3), 0);
    EXPECT_GT(bar.fillWidth(), 40);
    EXPECT_LT(bar.fillWidth(), 380);
    sim.exec().advance(1s);
    EXPECT_EQ(m.reached(2), 1);
    EXPECT_EQ(m.current(0), 0);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 400);

    SettingsStepIndicator still(4, 0, Qt::blue, Qt::gray, 8, 6, false);
    SettingsProgressBar stillBar(5, 0, Qt::blue, Qt::gray, 6, 3, false);
    stillBar.resize(400, 6);
    still.setCurrentStep(3);
    stillBar.setCurrentStep(2);
    EXPECT_EQ(still.motion().reached(3), 1);
    EXPECT_EQ(still.motion().current(3), 1);
    EXPECT_DOUBLE_EQ(stillBar.fillWidth(), 200);
}

}  // namespace
}  // namespace corvalle
