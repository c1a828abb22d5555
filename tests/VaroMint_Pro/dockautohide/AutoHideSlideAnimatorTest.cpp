#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimator.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

class AutoHideSlideAnimatorTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{platform::sim::Scenario{}};
    QList<QPointF> applied;
    AutoHideSlideAnimator animator{sim.platform(), [this](QPointF offset) { applied << offset; }};
};

TEST_F(AutoHideSlideAnimatorTest, SlidesAlongTheSpringFrameByFrameAndEndsOnTheTarget) {
    animator.moveTo(QPointF(0, 84), AutoHideSlideAnimation::make(0.25, 1));
    EXPECT_TRUE(applied.isEmpty());  // the first frame comes one interval later
    sim.exec().advance(Animation::kFrameInterval);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_GT(applied.last().y(), 0);
    EXPECT_LT(applied.last().y(), 84);
    sim.exec().advance(seconds(2));
    EXPECT_EQ(animator.presented(), QPointF(0, 84));
    EXPECT_FALSE(animator.isRunning());
    for (qsizetype i = 1; i < applied.size(); ++i) EXPECT_GE(applied[i].y(), applied[i - 1].y());  // critically damped
}

TEST_F(AutoHideSlideAnimatorTest, ANewTargetTakesOverFromWhereTheSlideStands) {
    animator.moveTo(QPointF(0, 84), AutoHideSlideAnimation::make(0.25, 1));
    sim.exec().advance(seconds(0.1));
    const QPointF midway = animator.presented();
    ASSERT_GT(midway.y(), 0);
    animator.moveTo(QPointF(), AutoHideSlideAnimation::make(0.25, 1));
    sim.exec().advance(Animation::kFrameInterval);
    EXPECT_LT(animator.presented().y(), midway.y());
    EXPECT_GT(animator.presented().y(), 0);
    // Without an animation it jumps at once and the running slide stops.
    animator.moveTo(QPointF(0, 48), std::nullopt);
    EXPECT_EQ(animator.presented(), QPointF(0, 48));
    sim.exec().advance(seconds(1));
    EXPECT_EQ(animator.presented(), QPointF(0, 48));
}

}  // namespace
}  // namespace varomint
