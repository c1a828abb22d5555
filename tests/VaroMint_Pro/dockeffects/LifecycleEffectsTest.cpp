#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/effects/IconAttentionEffects.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

// One dock icon's lifecycle driving the attention effects of its layer, as its host feeds them.
struct LifecycleEffectsTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    MagnificationLayer layer;
    IconAttentionEffects effects;
    std::unique_ptr<DockIconInteraction> icon;
    DockIconInputs inputs;

    LifecycleEffectsTest() {
        layer.bounds = {48, 48};
        effects.bounds = {48, 48};
        effects.animationSpeed = [] { return 1.0; };
        effects.onChanged = [this] { layer.setAdditiveTransform(effects.additiveTransform()); };
        DockIconEnvironment env;
        env.suppression = &suppression;
        inputs.id = "mail";
        inputs.state = DockIconState::idle;
        inputs.windowCount = 1;
        icon = std::make_unique<DockIconInteraction>(inputs, env);
        icon->setOnChanged([this] { feed(); });
        icon->appear();
        feed();
    }
    void feed() { effects.feed(icon->isLaunchBouncing() ? 12 : 0, icon->wiggleSession(), DockPosition::bottom); }
    void set(DockIconState state, int windows) {
        inputs.state = state;
        inputs.windowCount = windows;
        icon->setInputs(inputs);
        feed();
    }
    double lift() const { return layer.paintTransform().map(QPointF(24, 48)).y() - 48; }
};

TEST_F(LifecycleEffectsTest, ALaunchBouncesTheLayerAndItsEndSettlesAndWiggles) {
    set(DockIconState::launching, 0);
    sim.exec().advance(300ms);
    EXPECT_NEAR(lift(), -12, 0.2) << "the icon's layer is up at the top of a hop";
    sim.exec().advance(150ms);
    set(DockIconState::running, 1);
    EXPECT_FALSE(icon->isLaunchBouncing());
    EXPECT_TRUE(effects.hasWiggleAnimation());
    sim.exec().advance(260ms);
    EXPECT_NEAR(lift(), 0, 0.5);
    sim.exec().advance(160ms);
    EXPECT_NE(layer.paintTransform().map(QPointF(48, 0)), QPointF(48, 0)) << "wiggling";
    sim.exec().advance(2s);
    EXPECT_TRUE(layer.paintTransform().isIdentity());

    set(DockIconState::running, 2);
    EXPECT_TRUE(effects.hasWiggleAnimation()) << "a new window once the launch's cooldown is over";
    sim.exec().advance(1500ms);
    ASSERT_FALSE(effects.hasWiggleAnimation());
    set(DockIconState::running, 3);
    EXPECT_FALSE(effects.hasWiggleAnimation()) << "within two seconds of the last wiggle";
}

TEST_F(LifecycleEffectsTest, QuittingPulsesTheIconAndLeavesTheLayerAlone) {
    set(DockIconState::running, 1);
    sim.exec().advance(1s);
    set(DockIconState::idle, 0);
    EXPECT_TRUE(icon->isQuitPulsing());
    sim.exec().advance(140ms);
    EXPECT_NEAR(icon->quitPulseScale(), 0.9, 0.01);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(icon->quitPulseScale(), 1);
    EXPECT_FALSE(effects.hasBounceAnimation());
    EXPECT_FALSE(effects.hasWiggleAnimation());
    EXPECT_TRUE(layer.paintTransform().isIdentity());
}

}  // namespace
}  // namespace varomint
