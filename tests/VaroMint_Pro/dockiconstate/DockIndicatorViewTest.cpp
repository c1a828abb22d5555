#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIndicatorView.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

struct DockIndicatorViewTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIndicator running{.state = DockIconState::running, .windowCount = 2, .iconSize = 48};
};

TEST_F(DockIndicatorViewTest, HoverMovesOnTheSpringAndOtherChangesAtOnce) {
    DockIndicatorView view(running);
    EXPECT_EQ(view.sizeHint(), QSize(48, 6));
    auto hovered = running;
    hovered.isHovered = true;
    view.setIndicator(hovered);
    EXPECT_EQ(view.hoverProgress(), 0);
    sim.exec().advance(50ms);
    EXPECT_GT(view.hoverProgress(), 0);
    EXPECT_LT(view.hoverProgress(), 1);
    sim.exec().advance(1s);
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 1);

    auto left = hovered;
    left.position = DockPosition::left;
    view.setIndicator(left);
    EXPECT_EQ(view.sizeHint(), QSize(6, 48));
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 1);
}

TEST_F(DockIndicatorViewTest, NoHoverAnimationWhenAnimationsAreOff) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    DockIndicatorView view(running);
    auto hovered = running;
    hovered.isHovered = true;
    view.setIndicator(hovered);
    sim.exec().runUntilIdle();
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 1);
}

}  // namespace
}  // namespace varomint
