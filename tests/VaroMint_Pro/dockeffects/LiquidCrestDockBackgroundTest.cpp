#include "VaroMint_Pro/dock/window/LiquidCrestDockBackground.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/services/DockMagnificationState.h"
#include "VaroMint_Pro/dock/window/services/MagnificationCoordinator.h"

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

}  // namespace
}  // namespace varomint
