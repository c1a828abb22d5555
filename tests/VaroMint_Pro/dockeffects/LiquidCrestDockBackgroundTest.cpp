#include "VaroMint_Pro/dock/window/LiquidCrestDockBackground.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace varomint {
namespace {

TEST(LiquidCrestDockBackgroundTest, TheCrestGlidesOnlyWhenTheRestKeyChanges) {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    QWidget window;
    LiquidCrestDockBackground background({.config = {.iconSize = 48, .magnificationScale = 2, .isEnabled = true}},
                                         coordinator, &window);
    background.placeOver(QRectF(100, 100, 600, 70));
    EXPECT_EQ(background.geometry(), QRect(28, 70, 744, 100)) << "overhanging both ends and the inner side";
    EXPECT_TRUE(background.testAttribute(Qt::WA_TransparentForMouseEvents));
    DockMagnificationState& state = coordinator.state();

    // The pointer arrives: a new rest key, so the height springs up from 0 rather than jumping.
    state.setNearest(2, 0);
    state.setContentPosition(300);
    const double first = background.currentShape().crestAmplitude;
    EXPECT_LT(first, 24 * 0.18);
    sim.exec().advance(1s);
    const double settled = background.currentShape().crestAmplitude;
    EXPECT_GT(settled, first);
    // Moving on within the same key follows the state at once.
    state.setContentPosition(310);
    EXPECT_GT(background.currentShape().crestAmplitude, settled);
    EXPECT_GT(background.glowOpacity(), 0);

    // The pointer leaves: the height eases down instead of vanishing.
    state.setContentPosition(std::nullopt);
    EXPECT_GT(background.currentShape().crestAmplitude, 0);
    sim.exec().advance(1s);
    EXPECT_NEAR(background.currentShape().crestAmplitude, 0, 1e-3);
    EXPECT_NEAR(background.glowOpacity(), 0, 1e-3);
}

// Another icon becoming the nearest cross-fades the glow's tint with the spring instead of
// switching it; the first tint fades in from clear.
TEST(LiquidCrestDockBackgroundTest, TheGlowsTintCrossFadesToTheNewNearestIcon) {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    coordinator.iconGlowTints.insert(QStringLiteral("mail"), QColor(255, 0, 0));
    coordinator.iconGlowTints.insert(QStringLiteral("notes"), QColor(0, 0, 255));
    QWidget window;
    LiquidCrestDockBackground background({.config = {.iconSize = 48, .magnificationScale = 2, .isEnabled = true}},
                                         coordinator, &window);
    background.placeOver(QRectF(100, 100, 600, 70));
    DockMagnificationState& state = coordinator.state();
    EXPECT_EQ(background.currentTint(), std::nullopt);

    state.setNearestSlot(QStringLiteral("mail"), 200);
    ASSERT_TRUE(background.currentTint());
    EXPECT_LT(background.currentTint()->alphaF(), 0.05) << "fading in from clear";
    EXPECT_EQ(background.currentTint()->red(), 255);
    sim.exec().advance(1s);
    EXPECT_EQ(background.currentTint(), QColor(255, 0, 0));

    state.setNearestSlot(QStringLiteral("notes"), 260);
    EXPECT_GT(background.currentTint()->red(), 240) << "still the old tint";
    sim.exec().advance(100ms);
    const QColor between = *background.currentTint();
    EXPECT_GT(between.red(), 20);
    EXPECT_GT(between.blue(), 20);
    sim.exec().advance(1s);
    EXPECT_EQ(background.currentTint(), QColor(0, 0, 255));
}

TEST(LiquidCrestDockBackgroundTest, ATintCrossFadesThroughClearToOrFromNone) {
    using B = LiquidCrestDockBackground;
    const QColor red(255, 0, 0);
    EXPECT_EQ(B::crossFadedTint(std::nullopt, std::nullopt, 0.5), std::nullopt);
    EXPECT_EQ(B::crossFadedTint(std::nullopt, red, 1), red);
    const QColor half = *B::crossFadedTint(red, std::nullopt, 0.5);
    EXPECT_EQ(half.red(), 255);
    EXPECT_NEAR(half.alphaF(), 0.5, 0.01);
    EXPECT_EQ(B::crossFadedTint(red, QColor(0, 0, 255), 2), QColor(0, 0, 255)) << "clamped";
}

}  // namespace
}  // namespace varomint
