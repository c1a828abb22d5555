#include "Corvalle/controls/SettingsProgressBar.h"
#include "Corvalle/controls/StepRules.h"

#include <gtest/gtest.h>

namespace corvalle {
namespace {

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

    SettingsProgressBar bar(5, 2, Qt::blue, Qt::gray, 6, 3);
    bar.resize(300, 6);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 150);
    bar.setCurrentStep(4);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 300);
}

}  // namespace
}  // namespace corvalle
