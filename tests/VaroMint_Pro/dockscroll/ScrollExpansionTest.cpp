#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;
using Device = ScrollInput::Device;
using Phase = ScrollInput::Phase;

struct ExpansionTest : ::testing::Test {
    platform::test::SimScope sim;
    std::vector<HapticIntensity> haptics;
    bool tierEnabled = true;
    DockExpansionController controller{nullptr, [this](HapticIntensity h) { haptics.push_back(h); },
                                       [this] { return tierEnabled; }};

    void swipe(std::initializer_list<double> deltas, bool scrollToOpen = true) {
        controller.handleScrollInput(Device::fluidGesture, Phase::began, scrollToOpen, 0);
        for (double d : deltas) controller.handleScrollInput(Device::fluidGesture, Phase::changed, scrollToOpen, d);
        controller.handleScrollInput(Device::fluidGesture, Phase::ended, scrollToOpen, 0);
    }
    void wheel(double delta, bool scrollToOpen = true) {
        controller.handleScrollInput(Device::wheel, {}, scrollToOpen, delta);
    }
};

TEST_F(ExpansionTest, OpeningPlaysTheLightTickClosingOnlyTheFullOneAndRepeatsDoNothing) {
    controller.expand(true);
    EXPECT_EQ(controller.state(), DockExpansionState::superExpanded);
    EXPECT_TRUE(controller.focusFileTrayOnOpen());
    controller.expand();
    controller.collapse();
    controller.collapse();
    EXPECT_EQ(haptics, (std::vector{HapticIntensity::light, HapticIntensity::full}));

    tierEnabled = false;
    DockExpansionController off{nullptr, [this](HapticIntensity h) { haptics.push_back(h); }, [] { return false; }};
    off.expand(true);
    EXPECT_EQ(off.state(), DockExpansionState::expanded);
    EXPECT_FALSE(off.focusFileTrayOnOpen());
    EXPECT_EQ(haptics.size(), 2u);
}

TEST_F(ExpansionTest, TheTransitionLastsUntilAFifthOfASecondAfterTheLastChange) {
    controller.expand();
    sim.exec().advance(100ms);
    controller.collapse();
    sim.exec().advance(150ms);
    EXPECT_TRUE(controller.isTransitioning());
    sim.exec().advance(60ms);
    EXPECT_FALSE(controller.isTransitioning());
    controller.reset();
    EXPECT_FALSE(controller.isTransitioning()) << "a reset is no transition";
}

TEST_F(ExpansionTest, ASwipeAwayFromTheEdgeOpensPastTheThresholdWithOneModerateTick) {
    controller.handleScrollInput(Device::fluidGesture, Phase::began, true, 0);
    for (int i = 0; i < 8; ++i) controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, 3);
    EXPECT_NEAR(controller.internalProgress(), 0.96, 1e-9);
    controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, -10);
    EXPECT_NEAR(controller.internalProgress(), 0.96, 1e-9) << "moving back takes nothing away";
    for (int i = 0; i < 10; ++i) controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, 3);
    EXPECT_DOUBLE_EQ(controller.internalProgress(), 1.2);
    EXPECT_EQ(haptics, std::vector{HapticIntensity::moderate});
    controller.handleScrollInput(Device::fluidGesture, Phase::ended, true, 0);
    EXPECT_EQ(controller.state(), DockExpansionState::superExpanded);
    EXPECT_EQ(haptics, (std::vector{HapticIntensity::moderate, HapticIntensity::light}));
    EXPECT_TRUE(controller.isTransitioning());
    EXPECT_EQ(controller.gestureProgress(), 0);

    swipe({-25});
    EXPECT_EQ(controller.state(), DockExpansionState::expanded) << "a swipe toward the edge closes it";
}

TEST_F(ExpansionTest, ShortOrUndecidedOrDisallowedSwipesChangeNothing) {
    swipe({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(controller.internalProgress(), 0) << "no movement above a point: no direction";
    swipe({10});
    EXPECT_EQ(controller.state(), DockExpansionState::expanded);
    swipe({30}, false);
    EXPECT_EQ(controller.state(), DockExpansionState::expanded) << "scroll to open is off";
    EXPECT_TRUE(haptics.empty());
    controller.expand();
    swipe({-30}, false);
    EXPECT_EQ(controller.state(), DockExpansionState::expanded) << "closing is always allowed";
}

TEST_F(ExpansionTest, TheProgressIsPublishedInStepsOfAtLeastFivePercent) {
    std::vector<double> published;
    QObject::connect(&controller, &DockExpansionController::gestureProgressChanged,
                     [&](double p) { published.push_back(p); });
    controller.handleScrollInput(Device::fluidGesture, Phase::began, true, 0);
    for (int i = 0; i < 4; ++i) controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, 1.1);
    EXPECT_NEAR(controller.internalProgress(), 0.176, 1e-9);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_NEAR(published[0], 0.088, 1e-9);
    EXPECT_NEAR(published[1], 0.176, 1e-9);
}

TEST_F(ExpansionTest, AWheelRunOpensAtThreeAndLapsesAfterAPause) {
    wheel(2.9);
    EXPECT_TRUE(controller.isGestureActive());
    sim.exec().advance(400ms);
    EXPECT_FALSE(controller.isGestureActive());
    EXPECT_EQ(controller.mouseScrollAccumulator(), 0);
    wheel(1.5);
    sim.exec().advance(390ms);
    wheel(1.5);
    EXPECT_EQ(controller.state(), DockExpansionState::superExpanded);
    EXPECT_EQ(haptics, std::vector{HapticIntensity::light});
    wheel(-3);
    EXPECT_EQ(controller.state(), DockExpansionState::expanded);

    wheel(5, false);
    EXPECT_EQ(controller.state(), DockExpansionState::expanded);
    EXPECT_EQ(controller.mouseScrollAccumulator(), 0);
}

// A tier with nothing to show never opens, by wheel, swipe or call, and a wheel run toward it
// holds no gesture (which would pause magnification).
TEST_F(ExpansionTest, ATierWithNothingToShowNeverOpens) {
    bool hasContent = false;
    controller.setTierContent([&hasContent] { return hasContent; });
    for (int i = 0; i < 4; ++i) {
        wheel(1);
        EXPECT_FALSE(controller.isGestureActive()) << i;
    }
    swipe({30, 30});
    controller.expand();
    EXPECT_EQ(controller.state(), DockExpansionState::expanded);
    EXPECT_TRUE(haptics.empty());

    hasContent = true;
    for (int i = 0; i < 3; ++i) wheel(1);
    EXPECT_EQ(controller.state(), DockExpansionState::superExpanded) << "read at each opening";
}

TEST_F(ExpansionTest, AResetDuringAGestureDropsTheRestOfIt) {
    controller.handleScrollInput(Device::fluidGesture, Phase::began, true, 0);
    controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, 30);
    controller.reset();
    controller.handleScrollInput(Device::fluidGesture, Phase::changed, true, 30);
    controller.handleScrollInput(Device::fluidGesture, Phase::ended, true, 0);
    EXPECT_EQ(controller.state(), DockExpansionState::expanded);
    EXPECT_EQ(controller.internalProgress(), 0);
}

}  // namespace
}  // namespace varomint
