#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(FeatheredEdgeMaskTest, TheTrailingEndFallsAlongTheSameCurveAsTheLeadingOneRises) {
    // With a response of 2 the curve is the smoothstep squared, at both ends alike: a quarter
    // of the way into the fade it is 0.25 opaque, at the middle of it 0.75 faded in.
    const FeatheredEdgeMask mask{.fadeDistance = 40, .edgeResponse = 2};
    const QGradientStops stops = mask.stops(400);
    ASSERT_EQ(stops.size(), 22);
    EXPECT_DOUBLE_EQ(stops.at(5).first, 0.05);
    EXPECT_NEAR(stops.at(5).second.alphaF(), 0.25, 0.01);
    EXPECT_DOUBLE_EQ(stops.at(16).first, 0.95);
    EXPECT_NEAR(stops.at(16).second.alphaF(), 0.75, 0.01) << "half way out of the trailing fade";
    EXPECT_NEAR(stops.at(11).second.alphaF(), 1, 0.01);
    EXPECT_NEAR(stops.last().second.alphaF(), 0, 0.01);
}

TEST(FeatheredEdgeMaskTest, AnEndWithoutAFadeIsOneOpaqueStop) {
    const FeatheredEdgeMask mask{.fadeDistance = 40, .leadingFadeDistance = 0.0};
    const QGradientStops stops = mask.stops(400);
    ASSERT_EQ(stops.size(), 12);
    EXPECT_DOUBLE_EQ(stops.first().first, 0);
    EXPECT_EQ(stops.first().second.alphaF(), 1);
    EXPECT_DOUBLE_EQ(stops.at(1).first, 0.9);
    // A short axis: the two fades meet in the middle.
    const QGradientStops shortStops = FeatheredEdgeMask{.fadeDistance = 20}.stops(30);
    EXPECT_DOUBLE_EQ(shortStops.at(10).first, 0.5);
    EXPECT_DOUBLE_EQ(shortStops.at(11).first, 0.5);
}

}  // namespace
}  // namespace varomint
