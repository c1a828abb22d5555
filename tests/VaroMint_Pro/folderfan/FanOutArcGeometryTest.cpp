#include "VaroMint_Pro/folders/fanout/FanOutArcGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varomint;
namespace f = varomint::fanout;

namespace {

constexpr double kTolerance = 0.006;  // the printed numbers are rounded to hundredths

FanOutLayoutInputs inputs(DockPosition position, int count, bool labels, double shift = 0, double scale = 1) {
    return {position, 40, f::labelAllowance(position, labels), shift, count, scale};
}

void expectPoint(QPointF actual, QPointF expected, double tolerance = kTolerance) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

// Ten slots over a bottom dock with labels: the whole fan as it stands.
TEST(FanOutArcGeometryTest, AFullBottomFanHasItsReachFrameOriginAndSlots) {
    const FanOutLayoutInputs in = inputs(DockPosition::bottom, 10, true);
    const FanOutArcReach reach = f::arcReach(40, 10);
    EXPECT_DOUBLE_EQ(reach.radius, 450);
    const QSizeF frame = f::frameSize(in);
    EXPECT_NEAR(frame.width(), 537.68, kTolerance);
    EXPECT_NEAR(frame.height(), 508.65, kTolerance);
    expectPoint(f::fanOrigin(in), {268.84, 480.65});

    const FanOutItemConfiguration second = f::itemConfiguration(DockPosition::bottom, 40, 1, 10);
    EXPECT_NEAR(second.rotation / 0.7, -5.44, kTolerance);
    expectPoint(second.offset, {-4.74, -49.77});

    const FanOutItemConfiguration last = f::itemConfiguration(DockPosition::bottom, 40, 9, 10);
    EXPECT_NEAR(last.rotation, 4.9, 1e-9);
    expectPoint(last.offset, {54.84, -446.65});
    EXPECT_NEAR(last.scale, 0.94, 1e-9);
    EXPECT_NEAR(last.opacity, 0.9, 1e-9);
    EXPECT_NEAR(f::entryDelay(9, 10), 0.08, 1e-12);
    expectPoint(f::collapsedPoint(in), {268.84, 488.65});

    const FanOutSlotPlacement onRetina = FanOutSlotPlacement::make(inputs(DockPosition::bottom, 10, true, 0, 2), 0, true,
                                                                   false, std::nullopt);
    expectPoint(onRetina.expandedPosition, {269, 480.5}, 1e-9);
}

// Slot 0 never leaves the origin (its radius is 0), only its turn follows its angle; a single
// slot is upright, whole and without delay.
TEST(FanOutArcGeometryTest, FewSlotsStandAtTheOriginAndStepOneIconOut) {
    struct Case {
        int count;
        int index;
        double distance;  // from the origin
        double rotation;
        double scale;
        double opacity;
        double delay;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, 1, 0},
        {2, 0, 0, -4.9, 1, 1, 0},
        {2, 1, 50, 4.9, 0.94, 0.9, 0.08},
        {5, 0, 0, -4.9, 1, 1, 0},
        {5, 2, 100, 0, 0.97, 0.95, 0.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        const FanOutItemConfiguration config = f::itemConfiguration(DockPosition::bottom, 40, c.index, c.count);
        EXPECT_NEAR(std::hypot(config.offset.x(), config.offset.y()), c.distance, 1e-9);
        EXPECT_NEAR(config.rotation, c.rotation, 1e-9);
        EXPECT_NEAR(config.scale, c.scale, 1e-9);
        EXPECT_NEAR(config.opacity, c.opacity, 1e-9);
        EXPECT_NEAR(f::entryDelay(c.index, c.count), c.delay, 1e-12);
    }
    // The second of two slots is turned 7 degrees off the dock's normal, toward the right.
    const FanOutItemConfiguration two = f::itemConfiguration(DockPosition::bottom, 40, 1, 2);
    EXPECT_NEAR(std::atan2(two.offset.x(), -two.offset.y()) * 180 / M_PI, 7, 1e-9);
    // One slot: reach 0; the frame is the icon with the margins and the label room.
    EXPECT_EQ(f::frameSize(inputs(DockPosition::bottom, 1, true)), QSizeF(40 + 2 * (180 + 14), 40 + 22));
    EXPECT_EQ(f::frameSize(inputs(DockPosition::bottom, 1, false)), QSizeF(40 + 28, 62));
}

// Every edge fans away from itself: the column runs along the edge's normal and bends the same
// way round, and the label room lies across the column.
TEST(FanOutArcGeometryTest, EachDockEdgeFansAwayFromItself) {
    struct Case {
        DockPosition position;
        QPointF lastOffset;
        QPointF origin;  // without labels, 10 slots
        QPointF collapsed;
        QSizeF labelGrowth;
    };
    const double a = 446.6457;
    const double b = 54.8417;
    const double across = 40 + 2 * (b + 14);
    const double along = a + 40 + 22;
    const Case cases[] = {
        {DockPosition::bottom, {b, -a}, {across / 2, along - 28}, {across / 2, along - 20}, {360, 0}},
        {DockPosition::top, {b, a}, {across / 2, 28}, {across / 2, 20}, {360, 0}},
        {DockPosition::left, {a, b}, {28, across / 2}, {20, across / 2}, {0, 72}},
        {DockPosition::right, {-a, b}, {along - 28, across / 2}, {along - 20, across / 2}, {0, 72}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        expectPoint(f::itemConfiguration(c.position, 40, 9, 10).offset, c.lastOffset, 1e-3);
        const FanOutLayoutInputs plain = inputs(c.position, 10, false);
        expectPoint(f::fanOrigin(plain), c.origin, 1e-3);
        expectPoint(f::collapsedPoint(plain), c.collapsed, 1e-3);
        const QSizeF growth = f::frameSize(inputs(c.position, 10, true)) - f::frameSize(plain);
        EXPECT_NEAR(growth.width(), c.labelGrowth.width(), 1e-9);
        EXPECT_NEAR(growth.height(), c.labelGrowth.height(), 1e-9);
    }
}

// The origin follows the anchoring tile along the dock but stops half an icon inside the frame.
TEST(FanOutArcGeometryTest, ACrossAxisShiftMovesTheOriginUntilHalfAnIconFromTheEdge) {
    struct Case {
        DockPosition position;
        double shift;
        double crossCentre;  // x for bottom/top, y for left/right
    };
    const double sideways = 450 * std::sin(7 * M_PI / 180);
    const double width = 40 + 2 * (180 + sideways + 14);  // bottom/top with labels
    const double mid = width / 2;
    const double vmid = (40 + 2 * (36 + sideways + 14)) / 2;
    const Case cases[] = {
        {DockPosition::bottom, 30, mid + 30},
        {DockPosition::top, -30, mid - 30},
        {DockPosition::bottom, 1000, width - 20},
        {DockPosition::bottom, -1000, 20},
        {DockPosition::left, 25, vmid + 25},
        {DockPosition::right, 1000, 2 * vmid - 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.position) << " shift " << c.shift);
        const QPointF origin = f::fanOrigin(inputs(c.position, 10, true, c.shift));
        EXPECT_NEAR(isVertical(c.position) ? origin.y() : origin.x(), c.crossCentre, 1e-9);
    }
}

TEST(FanOutArcGeometryTest, PointsSnapToTheScreensPixelGridWithHalvesAwayFromZero) {
    struct Case {
        QPointF point;
        double scale;
        QPointF snapped;
    };
    const Case cases[] = {
        {{268.84, 480.65}, 1, {269, 481}},
        {{268.84, 480.65}, 2, {269, 480.5}},
        {{10.25, 10.75}, 2, {10.5, 11}},       // halves of a device pixel go up
        {{-10.25, -0.75}, 2, {-10.5, -1}},     // and away from zero below it
        {{1.5, -1.5}, 1, {2, -2}},
        {{100.1, 100.2}, 3, {100, 100 + 1.0 / 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y() << " @" << c.scale);
        expectPoint(f::snappedToPixels(c.point, c.scale), c.snapped, 1e-9);
    }
    // No screen or a broken one snaps to whole points; a screen scale is never below 1.
    EXPECT_EQ(f::screenScale(std::nullopt), 1);
    EXPECT_EQ(f::screenScale(0.5), 1);
    EXPECT_EQ(f::screenScale(std::nan("")), 1);
    EXPECT_EQ(f::screenScale(2), 2);
}

// Nearer slots lie above farther ones; the hovered slot above all; labels sit beside the
// icon across the column.
TEST(FanOutArcGeometryTest, PlacementsStackNearSlotsOnTopAndPutLabelsBesideTheIcon) {
    const FanOutLayoutInputs in = inputs(DockPosition::bottom, 4, true);
    EXPECT_EQ(f::zIndexValue(0, 4, false), 4);
    EXPECT_EQ(f::zIndexValue(3, 4, false), 1);
    EXPECT_EQ(f::zIndexValue(3, 4, true), 5);

    const FanOutSlotPlacement hovered = FanOutSlotPlacement::make(in, 2, true, true, QStringLiteral("Notes"));
    EXPECT_EQ(hovered.zIndexValue, 5);
    EXPECT_EQ(hovered.labelText, QStringLiteral("Notes"));
    EXPECT_EQ(hovered.labelAlignment, UnitPoint::leading());
    EXPECT_EQ(hovered.labelOffset, QSizeF(48, 0));
    const FanOutLabelPlacement side = f::labelPlacement(DockPosition::right, 40);
    EXPECT_EQ(side.alignment, UnitPoint::top());
    EXPECT_EQ(side.scaleAnchor, UnitPoint::top());
    EXPECT_EQ(side.offset, QSizeF(0, 48));

    // Collapsed, every slot waits at the same point, half size and turned further; expanded it
    // shows its own configuration.
    const FanOutSlotPlacement last = FanOutSlotPlacement::make(in, 3, false, false, std::nullopt);
    EXPECT_EQ(last.position(0), last.collapsedPosition);
    EXPECT_EQ(last.position(1), last.expandedPosition);
    EXPECT_DOUBLE_EQ(last.scale(0), 0.5);
    EXPECT_DOUBLE_EQ(last.scale(1), last.config.scale);
    EXPECT_DOUBLE_EQ(last.rotation(0), 2.5 * last.config.rotation);
    EXPECT_DOUBLE_EQ(last.opacity(0), 0);
    EXPECT_DOUBLE_EQ(last.opacity(1), last.config.opacity);
    EXPECT_EQ(FanOutSlotPlacement::make(in, 0, false, false, std::nullopt).collapsedPosition, last.collapsedPosition);
}

}  // namespace
