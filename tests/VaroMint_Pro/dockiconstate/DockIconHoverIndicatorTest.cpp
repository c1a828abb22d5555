#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

struct DockIconHoverIndicatorTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIconHoverState hover;
    DockIndicator running{.state = DockIconState::running, .windowCount = 2, .iconSize = 48};
    DockIndicator launching{.state = DockIconState::launching, .windowCount = 1, .iconSize = 48};
    QWidget window;

    void advance(platform::Duration d) {
        sim.exec().advance(d);
        sim.processQtEvents();
    }
};

TEST_F(DockIconHoverIndicatorTest, HoverMovesOnTheSpringAndOtherChangesAtOnce) {
    DockIconHoverIndicator view(&hover, running);
    EXPECT_EQ(view.sizeHint(), QSize(48, 6));
    hover.setHovered(true);
    EXPECT_EQ(view.hoverProgress(), 0);
    advance(50ms);
    EXPECT_GT(view.hoverProgress(), 0);
    EXPECT_LT(view.hoverProgress(), 1);
    advance(1s);
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 1);

    auto left = running;
    left.position = DockPosition::left;
    view.setIndicator(left);
    EXPECT_EQ(view.sizeHint(), QSize(6, 48));
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 1);

    // With animations off the hover shows at once.
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    hover.setHovered(false);
    sim.exec().runUntilIdle();
    EXPECT_DOUBLE_EQ(view.hoverProgress(), 0);
}

// The launching strip pulses once it is in a window, goes on across new dots, and stops with
// the launch; a strip of another state never pulses.
TEST_F(DockIconHoverIndicatorTest, ALaunchingStripPulsesWhileShownUntilTheLaunchEnds) {
    auto* view = new DockIconHoverIndicator(&hover, launching, &window);
    EXPECT_FALSE(view->isPulsing()) << "not in a shown window yet";
    window.show();
    sim.processQtEvents();
    ASSERT_TRUE(view->isPulsing());
    advance(600ms);
    EXPECT_NEAR(view->pulseOpacity(), 0.25, 0.02) << "a quarter at the half cycle";
    auto twoWindows = launching;
    twoWindows.windowCount = 2;
    view->setIndicator(twoWindows);
    advance(600ms);
    EXPECT_TRUE(view->isPulsing());
    EXPECT_NEAR(view->pulseOpacity(), 1, 0.02) << "the pulse went on, back at full";
    advance(300ms);
    EXPECT_LT(view->pulseOpacity(), 0.9);

    view->setIndicator(running);
    EXPECT_FALSE(view->isPulsing());
    EXPECT_DOUBLE_EQ(view->pulseOpacity(), 1);
    advance(600ms);
    EXPECT_DOUBLE_EQ(view->pulseOpacity(), 1);
}

TEST_F(DockIconHoverIndicatorTest, ThePulseRunsOutAndIsNoneWithAnimationsOff) {
    auto* view = new DockIconHoverIndicator(&hover, launching, &window);
    window.show();
    sim.processQtEvents();
    advance(33s);
    EXPECT_FALSE(view->isPulsing());
    EXPECT_DOUBLE_EQ(view->pulseOpacity(), 1);

    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    auto* steady = new DockIconHoverIndicator(&hover, launching, &window);
    steady->show();
    sim.processQtEvents();
    EXPECT_FALSE(steady->isPulsing());
}

}  // namespace
}  // namespace varomint
