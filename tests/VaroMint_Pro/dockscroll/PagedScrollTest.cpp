#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollOverlay.h"
#include "VaroMint_Pro/dock/motion/scroll/PagedScrollState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;

struct PagedStateTest : ::testing::Test {
    platform::test::SimScope sim;
    std::vector<HapticIntensity> haptics;
    PagedScrollState state{[this](HapticIntensity h) { haptics.push_back(h); }, [] { return 1.0; }};
    void cool() { sim.exec().advance(310ms); }
};

TEST_F(PagedStateTest, AWheelNotchStepsOneItemItsWayAndAStillWheelNowhere) {
    state.wrapsAround = true;
    state.beginPaging(2, 5);
    EXPECT_TRUE(state.applyScroll(true, 0.1, 35));
    EXPECT_EQ(state.currentIndex(), 3);
    cool();
    EXPECT_TRUE(state.applyScroll(true, -2, 35));
    EXPECT_EQ(state.currentIndex(), 2);
    cool();
    EXPECT_FALSE(state.applyScroll(true, 0, 35));
    EXPECT_EQ(state.currentIndex(), 2);
    EXPECT_EQ(haptics.size(), 2u);
}

TEST_F(PagedStateTest, TheCooldownAfterASnapIgnoresEveryInput) {
    state.beginPaging(0, 5);
    ASSERT_TRUE(state.applyScroll(true, 1, 35));
    sim.exec().advance(290ms);
    EXPECT_FALSE(state.applyScroll(true, 1, 35));
    EXPECT_FALSE(state.applyScroll(false, 100, 35));
    EXPECT_EQ(state.currentIndex(), 1);
    sim.exec().advance(20ms);
    EXPECT_TRUE(state.applyScroll(true, 1, 35));
}

TEST_F(PagedStateTest, AGestureMovesOnlyByTheExcessOverTheDeadZoneAndAtMostAThirdOfAnItem) {
    state.beginPaging(0, 5);
    EXPECT_FALSE(state.applyScroll(false, 0.4 * 35, 35));
    EXPECT_DOUBLE_EQ(state.position(), 0);
    EXPECT_FALSE(state.applyScroll(false, 0.1 * 35, 35));
    EXPECT_NEAR(state.position(), 0.05, 1e-9);
    EXPECT_FALSE(state.applyScroll(false, 10 * 35, 35));
    EXPECT_NEAR(state.position(), 0.4, 1e-9);
    EXPECT_TRUE(state.applyScroll(false, 0.2 * 35, 35));
    EXPECT_DOUBLE_EQ(state.position(), 1) << "snapped onto the item";
    EXPECT_EQ(haptics, std::vector{HapticIntensity::medium});
}

TEST_F(PagedStateTest, WrapsAroundWithTheLighterTickAndRubberBandsOtherwise) {
    state.wrapsAround = true;
    state.beginPaging(4, 5);
    state.move(0.4);
    EXPECT_TRUE(haptics.empty());
    state.move(0.2);
    EXPECT_EQ(state.currentIndex(), 0);
    EXPECT_EQ(haptics, std::vector{HapticIntensity::light});

    PagedScrollState banded{[this](HapticIntensity h) { haptics.push_back(h); }, [] { return 1.0; }};
    banded.beginPaging(4, 5);
    EXPECT_FALSE(banded.move(0.35));
    EXPECT_GT(banded.position(), 4);
    EXPECT_LT(banded.position(), 4.35);
    EXPECT_EQ(banded.currentIndex(), 4);
    EXPECT_EQ(haptics.size(), 1u);

    PagedScrollState single;
    single.beginPaging(0, 1);
    single.move(-0.3);
    EXPECT_DOUBLE_EQ(single.position(), 0);
}

TEST_F(PagedStateTest, SelectingWrapsOrClampsAndNoItemsOrNoNumberGiveTheFirst) {
    state.beginPaging(2, 5);
    state.selectWrapping(-1);
    EXPECT_EQ(state.currentIndex(), 4);
    state.selectWrapping(5);
    EXPECT_EQ(state.currentIndex(), 0);
    state.selectClamped(9);
    EXPECT_EQ(state.currentIndex(), 4);

    state.move(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(state.currentIndex(), 0);
    EXPECT_DOUBLE_EQ(state.position(), 0) << "snapped onto the first item, not onto whatever the conversion gave";
    state.reset();
    EXPECT_EQ(state.currentIndex(), 0);
}

ScrollInput wheelInput(double delta, double lateral) {
    return {.device = ScrollInput::Device::wheel, .delta = delta, .lateralDelta = lateral};
}

ScrollInput swipe(double delta, double lateral, ScrollInput::Phases phase = ScrollInput::Phase::changed) {
    return {.device = ScrollInput::Device::fluidGesture, .delta = delta, .lateralDelta = lateral, .phase = phase};
}

// The profile button's overlay (35 points an item, no axis fallback) over three profiles.
struct OverlayTest : ::testing::Test {
    platform::test::SimScope sim;
    std::shared_ptr<PagedScrollState> state = [] {
        auto s = std::make_shared<PagedScrollState>([](HapticIntensity) {}, [] { return 1.0; });
        s->wrapsAround = true;
        return s;
    }();
    PagedScrollOverlay overlay{state, "profileButtonScroll", 35, false};
    DockScrollRouter router;
    int index = 1;
    int activations = 0;
    std::vector<double> stretches;
    std::vector<int> previews, commits;

    OverlayTest() {
        overlay.itemCount = [] { return 3; };
        overlay.currentIndex = [this] { return index; };
        overlay.onActivate = [this] { ++activations; };
        overlay.onStretch = [this](double s) { stretches.push_back(s); };
        overlay.onPreviewIndex = [this](int i) { previews.push_back(i); };
        overlay.onCommit = [this](int i) {
            commits.push_back(i);
            index = i;
        };
        overlay.idleCommitDelay = [] { return 0.3; };
        overlay.registerWith(router, true, true);
    }
    void route(double x, double y) {
        ScrollEvent e;
        e.scrollingDeltaX = x;
        e.scrollingDeltaY = y;
        router.route(e, DockPosition::bottom, [](const ScrollInput&) { FAIL() << "the dock got it"; });
    }
};

TEST_F(OverlayTest, AVerticalWheelOverABottomDockPagesItsWayAndAStillOneNowhere) {
    route(0, -1);  // down: away from the screen's middle
    EXPECT_EQ(previews, std::vector{2});
    sim.exec().advance(310ms);
    route(0, 1);
    EXPECT_EQ(previews, (std::vector{2, 1}));
    sim.exec().advance(310ms);
    route(0, 0);
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_EQ(stretches.back(), 0.97);
}

TEST_F(OverlayTest, AWheelRunStretchesSpringsBackAndCommitsWhenStill) {
    route(1, 0);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(previews, std::vector{2}) << "a horizontal wheel pages along the dock";
    sim.exec().advance(140ms);
    EXPECT_EQ(stretches, std::vector{0.97});
    sim.exec().advance(20ms);
    EXPECT_EQ(stretches, (std::vector{0.97, 1.0}));
    EXPECT_TRUE(commits.empty());
    sim.exec().advance(150ms);
    EXPECT_EQ(commits, std::vector{2});
    EXPECT_FALSE(state->isActive());
}

TEST_F(OverlayTest, ASwipePreviewsAndCommitsAtItsEnd) {
    overlay.handleScroll(swipe(0, 0, ScrollInput::Phase::ended));
    EXPECT_TRUE(commits.empty()) << "not paging";
    overlay.handleScroll(swipe(0.5, 20, ScrollInput::Phase::began));
    overlay.handleScroll(swipe(0.5, 20));
    EXPECT_TRUE(previews.empty()) << "past the dead zone, a third of an item at a time";
    overlay.handleScroll(swipe(0.5, 20));
    EXPECT_EQ(previews, std::vector{2});
    overlay.handleScroll(swipe(0, 0, ScrollInput::Phase::ended));
    EXPECT_EQ(commits, std::vector{2});
    EXPECT_EQ(stretches.back(), 1.0);
    EXPECT_NEAR(stretches.front(), 1.015, 1e-9);
}

TEST_F(OverlayTest, StretchesEachGestureStepWithinThreePercent) {
    const std::vector<std::pair<double, double>> cases = {{0.5, 1.015}, {3, 1.03}, {-0.5, 0.985}, {-1, 0.97}, {-4, 0.97}};
    for (const auto& [delta, factor] : cases) EXPECT_NEAR(PagedScrollOverlay::stretchFactor(swipe(delta, 0)), factor, 1e-9);
}

TEST(PagedScrollOverlayTest, TheAxisFallbackPagesAcrossWhenThereIsHardlyAnyMovementAlong) {
    PagedScrollOverlay footer{std::make_shared<PagedScrollState>(), "footerZoneScroll", 90, true};
    EXPECT_EQ(footer.pagingDelta(swipe(5, 0)), -5);
    EXPECT_EQ(footer.pagingDelta(swipe(5, 1)), 1);
    EXPECT_EQ(footer.pagingDelta(swipe(5, -1)), -1);
    PagedScrollOverlay button{std::make_shared<PagedScrollState>(), "profileButtonScroll", 35, false};
    EXPECT_EQ(button.pagingDelta(swipe(5, 0.5)), 0.5);
    EXPECT_EQ(button.pagingDelta(wheelInput(1, 0)), -1);
}

TEST_F(OverlayTest, UnregisteringCommitsAGestureInFlightAndReleasesOnlyItsOwnClaim) {
    EXPECT_EQ(router.overlayOwner, QStringLiteral("profileButtonScroll"));
    EXPECT_TRUE(router.overlayBlocksScroll());
    overlay.handleScroll(swipe(1, 20, ScrollInput::Phase::began));
    overlay.unregister();
    EXPECT_EQ(commits, std::vector{1});
    EXPECT_FALSE(router.overlayOwner);
    overlay.unregister();
    EXPECT_EQ(commits.size(), 1u);

    overlay.registerWith(router, true, true);
    router.overlayOwner = QStringLiteral("someoneElse");
    overlay.unregister();
    EXPECT_EQ(router.overlayOwner, QStringLiteral("someoneElse"));
}

TEST(PagedScrollOverlayTest, OneItemClaimsNothing) {
    DockScrollRouter router;
    PagedScrollOverlay overlay{std::make_shared<PagedScrollState>(), "profileButtonScroll", 35, false};
    overlay.itemCount = [] { return 1; };
    overlay.registerWith(router, true, true);
    EXPECT_FALSE(overlay.isRegistered());
    EXPECT_FALSE(router.overlayHandler);
}

}  // namespace
}  // namespace varomint
