#include "VaroMint_Pro/dock/motion/effects/LaunchingIndicatorPulse.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(LaunchingIndicatorPulseTest, DotsCentreInARowAndNoDotsMakeABar) {
    LaunchingIndicatorPulse pulse{.dotCount = 3, .dotSize = 3, .dotSpacing = 3};
    const auto dots = pulse.shapes({40, 10});
    ASSERT_EQ(dots.size(), 3);
    EXPECT_EQ(dots[0].center(), QPointF(14, 5));
    EXPECT_EQ(dots[1].center(), QPointF(20, 5));
    EXPECT_EQ(dots[2].center(), QPointF(26, 5));
    pulse.isHorizontal = false;
    EXPECT_EQ(pulse.shapes({10, 40})[2].center(), QPointF(5, 26));

    const LaunchingIndicatorPulse bar{.dotCount = 0, .barLength = 12, .thickness = 3};
    const auto shapes = bar.shapes({40, 10});
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes[0], QRectF(14, 3.5, 12, 3));
}

TEST(LaunchingIndicatorPulseTest, FadesToAQuarterAndBackEveryOnePointTwoSeconds) {
    EXPECT_DOUBLE_EQ(LaunchingIndicatorPulse::opacity(0, 1), 1);
    EXPECT_NEAR(LaunchingIndicatorPulse::opacity(0.6, 1), 0.25, 1e-9);
    EXPECT_NEAR(LaunchingIndicatorPulse::opacity(1.2, 1), 1, 1e-9);
    EXPECT_NEAR(LaunchingIndicatorPulse::opacity(0.3, 2), 0.25, 1e-9) << "twice as fast";
    EXPECT_DOUBLE_EQ(LaunchingIndicatorPulse::opacity(0.6, 4), 1) << "no pulse at full speed";
    EXPECT_DOUBLE_EQ(LaunchingIndicatorPulse::opacity(40, 1), 1) << "ran out";
}

}  // namespace
}  // namespace varomint
