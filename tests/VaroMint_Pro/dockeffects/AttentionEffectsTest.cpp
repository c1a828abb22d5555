#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/effects/IconAttentionEffects.h"
#include "VaroMint_Pro/dock/motion/effects/IconEffectsPainter.h"
#include "VaroMint_Pro/dock/motion/effects/IconReflectionGeometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace varomint {
namespace {

using namespace std::chrono_literals;

TEST(IconReflectionGeometryTest, ABottomDockMirrorsBelowTheIconAndFadesOverTheFloor) {
    const auto g = IconReflectionGeometry::resolve({48, 48}, {0.35, 2, 14}, DockPosition::bottom, 0);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->instanceTransform.map(QPointF(0, 0)), QPointF(0, 98));
    EXPECT_EQ(g->instanceTransform.map(QPointF(0, 10)), QPointF(0, 88)) << "mirrored, then shifted";
    EXPECT_DOUBLE_EQ(g->instanceAlphaOffset, -0.65);
    EXPECT_EQ(g->maskFrame, QRectF(-158, -158, 364, 364));
    const double expected[] = {0, 0.5714, 0.5714, 0.5714, 0.5714, 0.6044, 1};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(g->locations[i], expected[i], 1e-4) << i;
    EXPECT_EQ(g->stops.back().position, 62);
    EXPECT_EQ(g->alphas[0], 1);
    EXPECT_EQ(g->alphas[6], 0);

    const auto inset = IconReflectionGeometry::resolve({48, 48}, {0.35, 2, 14}, DockPosition::bottom, 6);
    EXPECT_EQ(inset->instanceTransform.map(QPointF(0, 0)), QPointF(0, 104));
    const double stops[] = {53, 53, 56, 56, 62};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(inset->stops[i].position, stops[i]);
}

TEST(IconReflectionGeometryTest, ALeftDockMirrorsToTheLeftWithItsStopsReversedAndAtLeastAPointOfDepth) {
    const auto g = IconReflectionGeometry::resolve({48, 48}, {0.35, 2, 14}, DockPosition::left, 0);
    EXPECT_EQ(g->instanceTransform.map(QPointF(0, 0)), QPointF(-2, 0));
    EXPECT_EQ(g->instanceTransform.map(QPointF(10, 0)), QPointF(-12, 0));
    const double stops[] = {-14, -2, -2, -2, -2};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g->stops[i].position, stops[i]);
    EXPECT_FALSE(g->horizontal);

    const auto shallow = IconReflectionGeometry::resolve({48, 48}, {0.35, 4, 3}, DockPosition::bottom, 2);
    EXPECT_DOUBLE_EQ(shallow->stops.back().position - shallow->stops[3].position, 1);
    EXPECT_FALSE(IconReflectionGeometry::resolve({0, 48}, {0.35, 2, 14}, DockPosition::bottom, 0));
}

struct EffectsTest : ::testing::Test {
    platform::test::SimScope sim;
    double speed = 1;
    IconAttentionEffects effects;
    int frames = 0;

    EffectsTest() {
        effects.bounds = {48, 48};
        effects.animationSpeed = [this] { return speed; };
        effects.onChanged = [this] { ++frames; };
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }
};

TEST_F(EffectsTest, TheBounceHopsAwayFromTheEdgeAndTheReflectionTheOtherWayTwiceAsFar) {
    EXPECT_EQ(IconAttentionEffects::launchBounceOffset(DockPosition::bottom, 12), -12);
    EXPECT_EQ(IconAttentionEffects::launchBounceOffset(DockPosition::left, 12), 12);
    EXPECT_EQ(IconAttentionEffects::reflectionBounceOffset(DockPosition::bottom, 12), 24);
    EXPECT_EQ(IconAttentionEffects::reflectionBounceOffset(DockPosition::left, 12), -24);

    effects.hasReflection = true;
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    advance(150ms);
    const auto mid = effects.sample();
    EXPECT_NEAR(mid.bounce, -6, 0.3) << "half way up, eased";
    EXPECT_NEAR(mid.reflectionBounce, 12, 0.6);
    advance(150ms);
    EXPECT_NEAR(effects.sample().bounce, -12, 0.01) << "the top of the hop";
    advance(300ms);
    EXPECT_NEAR(effects.sample().bounce, 0, 0.01) << "back on the floor";
    EXPECT_GT(frames, 30);
    advance(32s);
    EXPECT_FALSE(effects.hasBounceAnimation()) << "the hopping runs out by itself";
    EXPECT_TRUE(effects.launchBounceActive());
    effects.setLaunchBounce(false, DockPosition::bottom, 12);
    EXPECT_FALSE(effects.hasWiggleAnimation()) << "nothing to settle, no wiggle";
}

// At the top of its hop the icon has moved away from its screen edge, and the painter draws it
// where the layer puts it.
TEST_F(EffectsTest, OnEveryEdgeTheBounceMovesTheIconAwayFromTheEdge) {
    struct Case {
        DockPosition position;
        QPointF top;
    };
    for (const Case& c : {Case{DockPosition::bottom, {0, -12}}, Case{DockPosition::top, {0, 12}},
                          Case{DockPosition::left, {12, 0}}, Case{DockPosition::right, {-12, 0}}}) {
        IconAttentionEffects edge;
        edge.bounds = {48, 48};
        edge.animationSpeed = [] { return 1.0; };
        edge.setLaunchBounce(true, c.position, 12);
        advance(300ms);
        const QPointF moved = edge.additiveTransform().map(QPointF(0, 0));
        EXPECT_NEAR(moved.x(), c.top.x(), 0.01) << int(c.position);
        EXPECT_NEAR(moved.y(), c.top.y(), 0.01) << int(c.position);
        const IconEffectsPainter painter{{48, 48}, {0, 0}, QTransform(), edge.sample(), std::nullopt};
        const QPointF drawn = painter.iconTransform().map(QPointF(0, 0));
        EXPECT_NEAR(drawn.x(), c.top.x(), 0.01) << int(c.position);
        EXPECT_NEAR(drawn.y(), c.top.y(), 0.01) << int(c.position);
    }
}

TEST_F(EffectsTest, StoppingMidHopSettlesAndThenWiggles) {
    for (double s : {1.0, 2.0}) {
        speed = s;
        effects.setLaunchBounce(true, DockPosition::bottom, 12);
        advance(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(0.15 / s)));
        const double residual = effects.sample().bounce;
        effects.setLaunchBounce(false, DockPosition::bottom, 12);
        EXPECT_NEAR(effects.sample().bounce, residual, 1e-9) << "the settle starts where the hop was";
        EXPECT_TRUE(effects.hasWiggleAnimation());
        EXPECT_EQ(effects.sample().rotation, 0) << "the wiggle waits for the settle";
        advance(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(0.26 / s)));
        EXPECT_NEAR(effects.sample().bounce, 0, 1e-9);
        advance(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(0.16 / s)));
        EXPECT_NEAR(effects.sample().rotation, -5 * std::numbers::pi / 180, 1e-6) << "speed " << s;
        advance(2s);
        EXPECT_FALSE(effects.hasWiggleAnimation());
        EXPECT_EQ(effects.sample(), IconAttentionEffects::Sample{});
    }
}

TEST_F(EffectsTest, AtFullSpeedNothingAnimatesButTheStateFollows) {
    speed = 4;
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    EXPECT_TRUE(effects.launchBounceActive());
    EXPECT_FALSE(effects.hasBounceAnimation());
    effects.setLaunchBounce(false, DockPosition::bottom, 12);
    EXPECT_FALSE(effects.hasWiggleAnimation());
}

TEST_F(EffectsTest, TheWiggleTriggerWigglesOnChangesAfterTheFirstAndNotWhileBouncing) {
    effects.updateWiggleTrigger(3, DockPosition::bottom);
    effects.updateWiggleTrigger(3, DockPosition::bottom);
    EXPECT_FALSE(effects.hasWiggleAnimation());
    effects.updateWiggleTrigger(4, DockPosition::bottom);
    EXPECT_TRUE(effects.hasWiggleAnimation());
    advance(2s);
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    effects.updateWiggleTrigger(5, DockPosition::bottom);
    EXPECT_FALSE(effects.hasWiggleAnimation());
}

TEST_F(EffectsTest, TheWiggleTurnsAboutTheCornerOnTheFloor) {
    const QPointF shift = IconAttentionEffects::wiggleShift({48, 48}, {0, 0}, DockPosition::bottom);
    EXPECT_NEAR(shift.x(), -4.18, 0.01);
    EXPECT_NEAR(shift.y(), 0.18, 0.01);
    effects.wiggle(DockPosition::bottom, 0);
    advance(160ms);
    // Rotation and shift together keep the bottom-left corner where it was.
    const QTransform t = effects.additiveTransform();
    EXPECT_NEAR(t.map(QPointF(0, 48)).x(), 0, 1e-6);
    EXPECT_NEAR(t.map(QPointF(0, 48)).y(), 48, 1e-6);
    EXPECT_GT(std::abs(t.map(QPointF(48, 0)).y()), 3) << "the far corner moves";
}

TEST_F(EffectsTest, TheBounceAddsToTheWiggleAndToTheLayersOwnTransform) {
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    advance(300ms);
    effects.wiggle(DockPosition::bottom, 0);
    advance(160ms);
    const auto s = effects.sample();
    EXPECT_LT(s.bounce, -1);
    EXPECT_NE(s.rotation, 0);
    // The wiggle still turns about the floor corner while the hop lifts it.
    const QPointF corner = effects.additiveTransform().map(QPointF(0, 48));
    EXPECT_NEAR(corner.x(), 0, 1e-6);
    EXPECT_NEAR(corner.y(), 48 + s.bounce, 1e-6);
    advance(2s);
    ASSERT_FALSE(effects.hasWiggleAnimation());
    const double hop = effects.sample().bounce;
    const QTransform magnified = QTransform::fromScale(1.5, 1.5);
    EXPECT_NEAR((magnified * effects.additiveTransform()).map(QPointF(0, 48)).y(), 72 + hop, 1e-6)
        << "the hop adds after the magnification, unscaled";
}

}  // namespace
}  // namespace varomint
