// The plain laws of magnification, on hand-built rows of slots.
#include "MagnificationTestSupport.h"

#include "VaroMint_Pro/dock/motion/magnification/GrowthBudget.h"
#include "VaroMint_Pro/dock/motion/magnification/HoverSpans.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationResponse.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnifiedGeometry.h"
#include "VaroMint_Pro/dock/motion/magnification/PointerSweep.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varomint;
using namespace varomint::test;

namespace {

std::vector<IconSlot> evenRow(int count, double pitch = 56, double first = 28) {
    std::vector<IconSlot> row;
    for (int i = 0; i < count; ++i) row.push_back(makeSlot(QString::number(i), first + pitch * i));
    return row;
}

MagnificationLayout layoutOf(const std::vector<IconSlot>& row, double maxScale = 1.5, double distance = 150) {
    return {row, 48, maxScale, distance, MagnificationStyle::scale, std::nullopt, std::nullopt};
}

// The single span of an even row, as the hover spans build it.
std::vector<MergedHoverSpan> spansOf(const std::vector<IconSlot>& row) {
    const double lo = row.front().centerAxis - 24, hi = row.back().centerAxis + 24;
    return {MergedHoverSpan{lo, hi}};
}

TEST(GrowthBudget, DeepInsideAnEvenRowTheBudgetIsTheEvenRowGrowthWhereverThePointerStands) {
    const auto row = evenRow(30);
    const MagnificationLayout layout = layoutOf(row);
    const auto spans = spansOf(row);
    const GrowthBudget budget{layout, spans};
    EXPECT_NEAR(budget.idealHalfGrowth(840), 32.254, 0.01);
    for (double offset : {0.0, 7.0, 19.0, 28.0}) {
        const double x = 840 + offset;
        EXPECT_NEAR(budget.targetHalfGrowth(budget.totalHalfGrowth(x), x), 32.254, 0.01) << offset;
    }
}

TEST(GrowthBudget, AtTheEndsOfTheRowTheBudgetIsTheActualGrowth) {
    const auto row = evenRow(12);
    const auto spans = spansOf(row);
    for (double maxScale : {1.6, 2.0}) {
        const MagnificationLayout layout = layoutOf(row, maxScale);
        const GrowthBudget budget{layout, spans};
        // First icon, last icon, and beyond both edges.
        for (double x : {row.front().centerAxis, row.back().centerAxis, -10.0, row.back().centerAxis + 40}) {
            const double actual = budget.totalHalfGrowth(x);
            EXPECT_DOUBLE_EQ(budget.targetHalfGrowth(actual, x), actual) << maxScale << " " << x;
            EXPECT_DOUBLE_EQ(budget.growthRatio(x), 1) << maxScale << " " << x;
        }
        // One effect distance inside, the even-row growth is reached.
        const double deep = row.front().centerAxis + 24 + 150 + 10;
        EXPECT_NEAR(budget.targetHalfGrowth(budget.totalHalfGrowth(deep), deep), budget.idealHalfGrowth(deep), 1e-9);
    }
}

TEST(GrowthBudget, AtScaleOneNothingGrows) {
    const auto row = evenRow(10);
    const MagnificationLayout layout = layoutOf(row, 1.0);
    const auto spans = spansOf(row);
    const GrowthBudget budget{layout, spans};
    EXPECT_EQ(budget.totalHalfGrowth(280), 0);
    EXPECT_EQ(budget.idealHalfGrowth(280), 0);
    EXPECT_EQ(budget.growthRatio(280), 1);
}

TEST(GrowthBudget, WithoutAReachTheIdealStaysFiniteBesideAWideSlot) {
    auto row = evenRow(5);
    row[2].halfWidth = 48;
    const GrowthBudget budget{layoutOf(row, 1.5, 0), spansOf(row)};
    EXPECT_TRUE(std::isfinite(budget.idealHalfGrowth(row[2].centerAxis)));
    EXPECT_EQ(budget.growthRatio(row[2].centerAxis), 1);
}

TEST(GrowthBudget, ThePitchIsTheMedianGapAboveThreeQuartersOfAnIcon) {
    std::vector<IconSlot> row{makeSlot("a", 0), makeSlot("b", 20), makeSlot("c", 76)};
    EXPECT_EQ(GrowthBudget({layoutOf(row), {}}).typicalSlotPitch(), 56);
    std::vector<IconSlot> one{makeSlot("a", 0)};
    EXPECT_EQ(GrowthBudget({layoutOf(one), {}}).typicalSlotPitch(), 48);
}

TEST(GrowthBudget, AWideWidgetReplacesTheEvenRowGrowthOfItsDiscountedExtent) {
    auto row = evenRow(20);
    row[10].halfWidth = 48;  // three icons wide
    const MagnificationLayout layout = layoutOf(row);
    EXPECT_NEAR(GrowthBudget({layout, spansOf(row)}).idealHalfGrowth(row[10].centerAxis), 51.794, 0.01);
}

TEST(HoverSpans, RegionsMergeAcrossSmallGapsAndSplitWithDeadBoundariesOverLargeOnes) {
    HoverSpans::Inputs in;
    in.iconSize = 48;
    in.effectDistance = 150;
    in.activeRegions = {SlotRegion::content, SlotRegion::leadingAccessory, SlotRegion::trailingAccessory};
    in.content = AxisSpan{100, 500};
    in.trailingAccessory = AxisSpan{520, 600};
    in.magnifyingBounds = AxisSpan{100, 600};
    auto spans = HoverSpans::build(in);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0], (MergedHoverSpan{100, 600}));

    in.trailingAccessory = AxisSpan{540, 600};
    spans = HoverSpans::build(in);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_TRUE(spans[0].maxIsDeadBoundary);
    EXPECT_TRUE(spans[1].minIsDeadBoundary);
    EXPECT_FALSE(spans[0].minIsDeadBoundary);
    EXPECT_FALSE(spans[1].maxIsDeadBoundary);
    // The allowance does not bridge the gap, but widens the outer ends.
    EXPECT_FALSE(HoverSpans::contains(spans, 510, 18));
    EXPECT_TRUE(HoverSpans::contains(spans, 90, 18));
    EXPECT_TRUE(HoverSpans::contains(spans, 615, 18));
    EXPECT_FALSE(HoverSpans::contains(spans, 620, 18));
}

TEST(HoverSpans, SpansAreClippedToTheMagnifyingIconsWithAGraceUpToASeparator) {
    const std::vector<IconSlot> row{makeSlot("sep", 90, nullptr, 0, SlotRegion::content, false), makeSlot("a", 144)};
    HoverSpans::Inputs in;
    in.iconSlots = row;
    in.iconSize = 48;
    in.effectDistance = 150;
    in.activeRegions = {SlotRegion::content};
    in.content = AxisSpan{100, 500};
    in.magnifyingBounds = AxisSpan{120, 480};
    const auto spans = HoverSpans::build(in);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].min, 120);
    EXPECT_EQ(spans[0].max, 480);
    EXPECT_TRUE(spans[0].minIsDeadBoundary);
    EXPECT_TRUE(spans[0].maxIsDeadBoundary);
    EXPECT_EQ(spans[0].minDeadGrace, 6);
    EXPECT_EQ(spans[0].maxDeadGrace, 0);
    EXPECT_TRUE(HoverSpans::contains(spans, 114, 18));
    EXPECT_FALSE(HoverSpans::contains(spans, 113, 18));
    // Without magnifying icons there is nowhere to magnify.
    in.magnifyingBounds.reset();
    EXPECT_TRUE(HoverSpans::build(in).empty());
}

TEST(HoverSpans, WithNoActiveRegionTheSlotsThemselvesMakeTheSpan) {
    const auto row = evenRow(3);
    HoverSpans::Inputs in;
    in.iconSlots = row;
    in.iconSize = 48;
    in.effectDistance = 150;
    in.magnifyingBounds = AxisSpan{4, 164};
    const auto spans = HoverSpans::build(in);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0], (MergedHoverSpan{4, 164}));
}

struct ResponseCase {
    double distance;
    double scale;
};

TEST(MagnificationResponse, TheWeightLawGivesThePartsScales) {
    for (const ResponseCase& c : {ResponseCase{0, 1.6}, {37.5, 1.5121}, {75, 1.3}, {112.5, 1.0879}, {150, 1.0}, {200, 1.0}}) {
        const std::vector<IconSlot> row{makeSlot("a", 0)};
        MagnificationResponse r;
        ASSERT_TRUE(r.compute(layoutOf(row, 1.6), {}, c.distance));
        EXPECT_NEAR(r.scales[0], c.scale, 1e-4) << c.distance;
        EXPECT_EQ(r.nearest, 0);
    }
}

TEST(MagnificationResponse, TheNearestIsTheFirstWhosePlateauHoldsThePointer) {
    const std::vector<IconSlot> row{makeSlot("a", 0, nullptr, 30), makeSlot("b", 40, nullptr, 30)};
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layoutOf(row), {}, 20));
    EXPECT_EQ(r.nearest, 0);
    EXPECT_DOUBLE_EQ(r.scales[0], 1.5);
    EXPECT_DOUBLE_EQ(r.scales[1], 1.5);
}

TEST(MagnificationResponse, APointerOnASlotThatDoesNotMagnifySendsEverythingToRest) {
    const std::vector<IconSlot> row{makeSlot("a", 0), makeSlot("sep", 40, nullptr, 0, SlotRegion::content, false)};
    MagnificationResponse r;
    EXPECT_FALSE(r.compute(layoutOf(row), {}, 45));
    EXPECT_TRUE(r.compute(layoutOf(row), {}, 0));
}

TEST(MagnificationResponse, NeighboursArePushedApartByTheGrowthButNotByTheirOwn) {
    const auto row = evenRow(5);
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layoutOf(row), spansOf(row), row[2].centerAxis));
    EXPECT_EQ(r.nearest, 2);
    EXPECT_NEAR(r.nudges[2], 0, 1e-9);
    EXPECT_LT(r.nudges[0], r.nudges[1]);
    EXPECT_LT(r.nudges[1], 0);
    EXPECT_NEAR(r.nudges[3], -r.nudges[1], 1e-9);
    EXPECT_NEAR(r.nudges[4], -r.nudges[0], 1e-9);
    // Two growers 0.5 pt apart are one: the larger growth stays.
    std::vector<IconSlot> twins{makeSlot("a", 100), makeSlot("b", 100.5), makeSlot("c", 200)};
    ASSERT_TRUE(r.compute(layoutOf(twins), {}, 100.5));
    ASSERT_EQ(r.growers.size(), 2u);
    EXPECT_NEAR(r.nudges[0], -r.growers[1].halfGrowth, 1e-9);
    EXPECT_NEAR(r.nudges[1], -r.growers[1].halfGrowth, 1e-9);
}

TEST(MagnificationResponse, WideSlotsTiltTowardThePointer) {
    const std::vector<IconSlot> row{makeSlot("w", 0, nullptr, 30)};
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layoutOf(row), {}, 10));
    EXPECT_NEAR(r.tilts[0], 7 * 10.0 / 21, 1e-9);
    ASSERT_TRUE(r.compute(layoutOf(row), {}, 30 + 24));
    EXPECT_EQ(r.tilts[0], 0);
}

TEST(MagnificationResponse, ContentUnderAnAccessoryNeitherMagnifiesNorIsNearestButMoves) {
    const std::vector<IconSlot> row{makeSlot("a", 100), makeSlot("hidden", 160), makeSlot("acc", 200, nullptr, 0,
                                                                                          SlotRegion::trailingAccessory)};
    MagnificationLayout layout = layoutOf(row);
    layout.trailingAccessory = AxisSpan{150, 230};
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layout, {}, 160));
    EXPECT_EQ(r.scales[1], 1);
    EXPECT_NE(r.nearest, 1);
    EXPECT_NE(r.nudges[1], 0);
}

TEST(MagnificationResponse, TheBounceStyleGrowsNothing) {
    const auto row = evenRow(4);
    MagnificationLayout layout = layoutOf(row);
    layout.style = MagnificationStyle::bounce;
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layout, {}, row[1].centerAxis));
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(r.scales[i], 1);
        EXPECT_EQ(r.nudges[i], 0);
        EXPECT_EQ(r.tilts[i], 0);
    }
    EXPECT_EQ(r.nearest, 1);
}

TEST(MagnificationResponse, NoEffectDistanceMagnifiesNothingButStillFindsTheNearest) {
    const auto row = evenRow(3);
    MagnificationResponse r;
    ASSERT_TRUE(r.compute(layoutOf(row, 1.6, 0), {}, row[2].centerAxis));
    for (double s : r.scales) EXPECT_EQ(s, 1);
    for (double n : r.nudges) EXPECT_TRUE(std::isfinite(n));
    EXPECT_EQ(r.nearest, 2);
}

TEST(MagnifiedGeometry, AMagnifiedIconGrowsFromItsBaseEdgeAndShiftsByItsNudge) {
    const QRectF icon(100, 10, 48, 48);
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, 1.5, 6, DockPosition::bottom), QRectF(94, 10, 72, 72));
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, 1.5, 6, DockPosition::left), QRectF(100, -8, 72, 72));
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, 1.5, 6, DockPosition::top), QRectF(94, -14, 72, 72));
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, 1.5, 6, DockPosition::right), QRectF(76, -8, 72, 72));
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, 1.0005, 0.005, DockPosition::bottom), icon);
    EXPECT_EQ(MagnifiedGeometry::magnifiedFrame(icon, std::nan(""), 6, DockPosition::bottom), icon);
}

TEST(MagnifiedGeometry, APressOnTheMagnifiedTopOfAnIconLandsOnTheIcon) {
    const QRectF content(0, 40, 800, 60);  // base edge at y = 100
    const QPointF p = MagnifiedGeometry::unmagnifiedPoint({200, 20}, content, 200, 2, 0, DockPosition::bottom);
    EXPECT_EQ(p, QPointF(200, 60));
    const QPointF side = MagnifiedGeometry::unmagnifiedPoint({30, 210}, {0, 0, 60, 800}, 200, 2, 4, DockPosition::left);
    EXPECT_EQ(side, QPointF(15, 203));
}

TEST(MagnifiedGeometry, OnlyAnIconThatSticksOutThatFarCoversAPointAboveTheDock) {
    std::vector<IconSlot> row{makeSlot("a", 100)};
    const MagnificationLayout layout = layoutOf(row);
    EXPECT_TRUE(MagnifiedGeometry::magnifiedIconCovers(layout, 100, 20));
    EXPECT_FALSE(MagnifiedGeometry::magnifiedIconCovers(layout, 100, 40));
    EXPECT_FALSE(MagnifiedGeometry::magnifiedIconCovers(layout, 200, 5));
    MagnificationLayout bounce = layout;
    bounce.style = MagnificationStyle::bounce;
    EXPECT_FALSE(MagnifiedGeometry::magnifiedIconCovers(bounce, 100, 5));
    row[0].lastBounceOffset = 10;
    EXPECT_TRUE(MagnifiedGeometry::magnifiedIconCovers(bounce, 100, 5));
}

TEST(PointerSweep, SpeedIsSmoothedAndThreeQuickEntriesAreASweep) {
    PointerSweep sweep;
    for (int i = 0; i < 5; ++i) {
        sweep.sample(20.0 * i, 0.010 * i);
        if (i == 0) {
            EXPECT_EQ(sweep.smoothedSpeed, 0);
        } else if (i == 1) {
            EXPECT_NEAR(sweep.smoothedSpeed, 330, 1);
        }
    }
    EXPECT_NEAR(sweep.smoothedSpeed, 1026, 2);
    const double before = sweep.smoothedSpeed;
    sweep.sample(200, 0.0405);  // under a millisecond: only the reference moves
    EXPECT_EQ(sweep.smoothedSpeed, before);

    PointerSweep entries;
    EXPECT_FALSE(entries.registerEntry(1.00));
    EXPECT_FALSE(entries.registerEntry(1.05));
    EXPECT_TRUE(entries.registerEntry(1.10));
    EXPECT_FALSE(entries.registerEntry(1.30));
    entries.smoothedSpeed = 1200;
    EXPECT_TRUE(entries.registerEntry(5.0));
}

}  // namespace
