#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollableDockIconsRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;

struct EdgeCase {
    double offset;
    bool previousLeading;
    DockScrollEdges expected;
};

TEST(DockScrollEdgesTest, ResolvesEveryCaseOfAThreeViewportRow) {
    // Viewport 100 over content 300: the maximum offset is 200.
    const std::vector<EdgeCase> cases = {
        {0, false, {false, true, 0, 224, 0, 0}},     {1, false, {false, true, 0, 224, 0, 0}},
        {1, true, {true, true, 1, 224, 0, 0}},       {2.1, false, {true, true, 2.1, 224, 0, 0}},
        {10, false, {true, true, 10, 192, 0, 0}},    {16, false, {true, true, 32, 192, 0, 0}},
        {50, false, {true, true, 64, 160, 0, 0}},    {200, false, {true, false, 224, 0, 0, 0}},
        {-5, false, {false, true, 0, 224, 8, 0}},    {230, false, {true, false, 256, 0, 0, 32}},
        {-0.9, false, {false, true, 0, 224, 0, 0}},  {200.5, true, {true, false, 224, 0, 0, 0}},
    };
    for (const EdgeCase& c : cases) {
        const DockScrollEdges previous{.canScrollLeading = c.previousLeading};
        EXPECT_EQ(DockScrollEdges::resolve(DockScrollMetrics::forOffset(c.offset, 100, 300), previous), c.expected)
            << "offset " << c.offset << " previous " << c.previousLeading;
    }
}

TEST(DockScrollEdgesTest, TheTrailingFlagHoldsDownToHalfAPoint) {
    const DockScrollEdges on{.canScrollTrailing = true};
    EXPECT_TRUE(DockScrollEdges::resolve(DockScrollMetrics::forOffset(199, 100, 300), on).canScrollTrailing);
    EXPECT_FALSE(DockScrollEdges::resolve(DockScrollMetrics::forOffset(199, 100, 300), {}).canScrollTrailing);
    EXPECT_FALSE(DockScrollEdges::resolve(DockScrollMetrics::forOffset(199.5, 100, 300), on).canScrollTrailing);
}

TEST(DockScrollEdgesTest, HalfAPointOfOverflowIsNoScrollingAtAll) {
    for (double offset : {-30.0, 0.0, 0.5, 40.0})
        EXPECT_EQ(DockScrollEdges::resolve(DockScrollMetrics::forOffset(offset, 100, 100.5), {}), DockScrollEdges{});
}

TEST(DockScrollMetricsTest, PinnedAtTheSameEdgeOnlyWhenBothRestAtOneEnd) {
    const auto at = [](double offset, double content) { return DockScrollMetrics::forOffset(offset, 100, content); };
    EXPECT_TRUE(DockScrollMetrics::isPinnedAtSameEdge(at(0, 300), at(-20, 300)));
    EXPECT_TRUE(DockScrollMetrics::isPinnedAtSameEdge(at(200, 300), at(260, 360)));
    EXPECT_FALSE(DockScrollMetrics::isPinnedAtSameEdge(at(0, 300), at(200, 300)));
    EXPECT_FALSE(DockScrollMetrics::isPinnedAtSameEdge(at(40, 300), at(41, 300)));
    EXPECT_FALSE(DockScrollMetrics::isPinnedAtSameEdge(at(0, 100), at(0, 100)));
}

// A row with its coordinator, router, navigation and a panel to hide, on virtual time.
struct RowScrollTest : ::testing::Test {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    MagnificationCoordinator coordinator;
    DockScrollRouter router;
    DockNavController nav{nullptr};
    std::vector<DockScrollEdges> reported;
    int panelHides = 0;

    ScrollableDockIconsRow make(bool reportsOffset = true) {
        ScrollableDockIconsRow::Inputs in;
        in.reportsMagnificationScrollOffset = reportsOffset;
        in.centersContent = true;
        in.magnificationCoordinator = &coordinator;
        in.scrollRouter = &router;
        in.navController = &nav;
        in.hoverSuppression = &suppression;
        in.onScrollEdgesChange = [this](const DockScrollEdges& e) { reported.push_back(e); };
        in.hideDisplayedPanel = [this] { ++panelHides; };
        return ScrollableDockIconsRow(std::move(in));
    }
};

TEST_F(RowScrollTest, AScrollInTheMiddleSuppressesHoverPausesMagnificationAndHidesThePanel) {
    auto row = make();
    row.setExtents(100, 300);
    row.scrollTo(40);
    sim.exec().advance(1s);
    ASSERT_FALSE(suppression.isSuppressed());
    coordinator.pauses().scrollEndedPinnedToEdge = true;
    const int hides = panelHides;
    const double pausedUntil = coordinator.pauses().scrollPauseUntil();
    row.scrollTo(41);
    EXPECT_TRUE(suppression.isSuppressed());
    EXPECT_FALSE(coordinator.pauses().scrollEndedPinnedToEdge);
    EXPECT_GT(coordinator.pauses().scrollPauseUntil(), pausedUntil);
    EXPECT_DOUBLE_EQ(coordinator.scrollOffset, 41);
    EXPECT_EQ(panelHides, hides + 1);
    sim.exec().advance(170ms);
    EXPECT_FALSE(suppression.isSuppressed());

    nav.setActive(true);
    row.scrollTo(60);
    EXPECT_EQ(panelHides, hides + 1) << "keyboard navigation keeps its panel";
}

TEST_F(RowScrollTest, PullingPastAnEndOnlyReportsTheOverscroll) {
    auto row = make();
    row.setExtents(100, 300);
    row.scrollTo(-20);
    EXPECT_FALSE(suppression.isSuppressed());
    EXPECT_DOUBLE_EQ(coordinator.pauses().scrollPauseUntil(), 0);
    EXPECT_EQ(panelHides, 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_DOUBLE_EQ(reported.back().leadingOverscroll, 20);
    EXPECT_DOUBLE_EQ(coordinator.scrollOffset, 0);
}

TEST_F(RowScrollTest, ContentGrowingUnderThePinnedTrailingEndHidesThePanelWithoutPausing) {
    auto row = make();
    row.handleScrollChange(DockScrollMetrics::forOffset(200, 100, 300), DockScrollMetrics::forOffset(260, 100, 360));
    EXPECT_FALSE(suppression.isSuppressed());
    EXPECT_DOUBLE_EQ(coordinator.pauses().scrollPauseUntil(), 0);
    EXPECT_EQ(panelHides, 1);
    EXPECT_DOUBLE_EQ(coordinator.scrollOffset, 260);
}

TEST_F(RowScrollTest, ReportsEdgesOnlyWhenTheyChangeAndNeverForARowThatFits) {
    auto row = make();
    row.setExtents(300, 300.4);
    row.scrollTo(0.3);
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(row.isScrollEnabled());
    EXPECT_FALSE(row.scrollBy(10));

    row.setExtents(100, 300);
    ASSERT_EQ(reported.size(), 1u);
    row.scrollTo(17);
    row.scrollTo(20);  // still 32 before, 192 after
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(RowScrollTest, AnOverlayThatBlocksScrollingStopsTheRow) {
    auto row = make();
    row.setExtents(100, 300);
    router.setOverlayBlocksScroll(true);
    EXPECT_FALSE(row.scrollBy(30));
    router.setOverlayBlocksScroll(false);
    EXPECT_TRUE(row.scrollBy(30));
    EXPECT_TRUE(row.scrollBy(1000));
    EXPECT_DOUBLE_EQ(row.scrollOffset(), 200);
    EXPECT_FALSE(row.scrollBy(5));
}

TEST_F(RowScrollTest, TheCenteringInsetAndTheOffsetReachTheCoordinatorOnlyWhenReported) {
    auto row = make();
    row.setExtents(300, 100);
    EXPECT_DOUBLE_EQ(row.centeringInset(), 100);
    EXPECT_DOUBLE_EQ(coordinator.contentCenteringInset, 100);
    row.setExtents(300, 300);
    EXPECT_DOUBLE_EQ(row.centeringInset(), 0);

    coordinator.contentCenteringInset = 7;
    coordinator.scrollOffset = 50;
    auto quiet = make(false);
    EXPECT_DOUBLE_EQ(coordinator.contentCenteringInset, 0);
    quiet.setExtents(100, 300);
    quiet.scrollTo(80);
    EXPECT_DOUBLE_EQ(coordinator.scrollOffset, 0);
    quiet.setExtents(300, 100);
    EXPECT_DOUBLE_EQ(coordinator.contentCenteringInset, 0);
}

struct HeadroomCase {
    ScrollableDockIconsRow::Headroom headroom;
    double inward;
    double maxExpansion;
};

TEST(ScrollableDockIconsRowTest, SizesTheHeadroomFromBounceAndMagnification) {
    const auto H = [](double iconSize, bool enabled, double scale, MagnificationStyle style, bool bounce) {
        return ScrollableDockIconsRow::Headroom{{iconSize, scale, enabled, style}, bounce};
    };
    const std::vector<HeadroomCase> cases = {
        {H(48, false, 2, MagnificationStyle::scale, true), 7.2, 0},
        {H(48, true, 2, MagnificationStyle::wave, false), 64.8, 64},
        {H(48, true, 1, MagnificationStyle::wave, false), 16.8, 0},
        {H(48, true, 0.5, MagnificationStyle::scale, false), -24, 0},
    };
    for (const HeadroomCase& c : cases) {
        EXPECT_NEAR(c.headroom.inward(), c.inward, 1e-9);
        EXPECT_NEAR(c.headroom.maxExpansion(), c.maxExpansion, 1e-9);
    }
}

TEST(HoverSuppressionTest, SteadyScrollingMovesTheDeadlineOnlyWhenLittleIsLeftAndReplaysAfterTheLastStep) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    std::vector<QString> replayed;
    suppression.suppress(0.16);
    suppression.deferResume("tiles", "a", [&] { replayed.push_back("a"); });
    suppression.deferResume("tiles", "b", [&] { replayed.push_back("b"); });
    suppression.deferResume("pill", "gear", [&] { replayed.push_back("gear"); });
    const double first = suppression.suppressedUntil();
    sim.exec().advance(50ms);
    suppression.suppress(0.16);
    EXPECT_DOUBLE_EQ(suppression.suppressedUntil(), first) << "0.11 s left: not moved";
    sim.exec().advance(50ms);
    suppression.suppress(0.16);
    EXPECT_GT(suppression.suppressedUntil(), first) << "0.06 s left: moved";
    sim.exec().advance(150ms);
    EXPECT_TRUE(replayed.empty());
    sim.exec().advance(15ms);
    std::sort(replayed.begin(), replayed.end());
    EXPECT_EQ(replayed, (std::vector<QString>{"b", "gear"}));

    suppression.suppress(1.0);
    const double longer = suppression.suppressedUntil();
    sim.exec().advance(950ms);
    suppression.suppress(0.01);
    EXPECT_DOUBLE_EQ(suppression.suppressedUntil(), longer) << "never moves back";
}

}  // namespace
}  // namespace varomint

namespace varomint {
namespace {

// The row's own frame: the visible row while it may scroll or centres, else the icons' run;
// always reaching into the headroom on the dock's inner side.
TEST(ScrollableDockIconsRowTest, ReportsTheScrollViewsFrameWithItsInwardHeadroom) {
    const QRectF row(100, 50, 300, 48), column(50, 100, 48, 300);
    const struct {
        DockPosition position;
        bool allowsScroll, centersContent;
        QRectF expected;
    } cases[] = {
        {DockPosition::bottom, true, false, {100, 40, 300, 58}},   // the visible row, headroom above
        {DockPosition::bottom, false, true, {100, 40, 300, 58}},   // centred: the whole row
        {DockPosition::bottom, false, false, {120, 40, 500, 58}},  // the icons' run
        {DockPosition::top, true, false, {100, 50, 300, 58}},
        {DockPosition::left, false, false, {50, 120, 58, 500}},    // headroom on the trailing side
        {DockPosition::right, true, false, {40, 100, 58, 300}},    // and on the leading side
    };
    for (const auto& c : cases) {
        const QRectF r = isHorizontal(c.position) ? row : column;
        EXPECT_EQ(ScrollableDockIconsRow::reportedFrame(c.position, c.allowsScroll, c.centersContent, r, 120, 500, 10),
                  c.expected)
            << int(c.position) << " " << c.allowsScroll << c.centersContent;
    }
}

}  // namespace
}  // namespace varomint
