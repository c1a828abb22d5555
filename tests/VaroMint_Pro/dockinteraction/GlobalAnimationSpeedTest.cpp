#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varomint;

namespace {

struct SpeedCase {
    double stored;
    double effective;
    std::optional<double> wait;  // what a 0.35 s wait becomes
};

class GlobalAnimationSpeed : public testing::TestWithParam<SpeedCase> {};

// The stored value as every animation and timed wait reads it.
TEST_P(GlobalAnimationSpeed, ScalesWaitsAndNeverStretchesThem) {
    platform::test::SimScope sim;
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), GetParam().stored));
    EXPECT_EQ(currentAnimationSpeed(), GetParam().effective);
    const std::optional<double> wait = scaledAnimationDuration(0.35, currentAnimationSpeed());
    ASSERT_EQ(wait.has_value(), GetParam().wait.has_value());
    if (wait) {
        EXPECT_NEAR(*wait, *GetParam().wait, 1e-12);
    }
    // The rule gives the same answer for the raw stored value.
    EXPECT_EQ(scaledAnimationDuration(0.35, GetParam().stored), wait);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GlobalAnimationSpeed,
                         testing::Values(SpeedCase{1, 1, 0.35}, SpeedCase{3.5, 3.5, 0.1}, SpeedCase{3.98, 3.98, 0.35 / 3.98},
                                         SpeedCase{3.99, 3.99, std::nullopt}, SpeedCase{4, 4, std::nullopt},
                                         // A backup can carry these; they run as built.
                                         SpeedCase{0, 1, 0.35}, SpeedCase{0.5, 1, 0.35}, SpeedCase{1e-12, 1, 0.35},
                                         SpeedCase{-2, 1, 0.35}));

TEST(GlobalAnimationSpeedRule, ASpringAtThreeAndAHalfIsThreeAndAHalfTimesAsQuick) {
    const std::optional<SpringCurve> spring = scaledSpring(SpringCurve(0.35, 0.8), 3.5);
    ASSERT_TRUE(spring);
    EXPECT_NEAR(spring->response(), 0.1, 1e-9);
    EXPECT_EQ(scaledSpring(SpringCurve(0.35, 0.8), 0.001)->response(), 0.35);
    EXPECT_EQ(effectiveAnimationSpeed(std::nan("")), 1);
}

}  // namespace
