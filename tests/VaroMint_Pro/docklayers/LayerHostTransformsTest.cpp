#include "VaroMint_Pro/dock/motion/magnification/LayerHostTransforms.h"

#include <QTransform>

#include <cmath>

#include <gtest/gtest.h>

using namespace varomint;

namespace {

QPointF mapped(const QTransform& m, QPointF p) { return m.map(p); }

void expectNear(QPointF actual, QPointF expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

IconMagnificationValues scaled(double scale, DockPosition position) {
    IconMagnificationValues v;
    v.scale = scale;
    v.dockPosition = position;
    return v;
}

TEST(IconMagnificationTransformTest, GrowsFromTheMiddleOfTheEdgeFacingTheScreenEdge) {
    struct Case {
        DockPosition position;
        bool flipped;
        QPointF fixed;
    };
    const Case cases[] = {
        {DockPosition::bottom, true, {24, 48}}, {DockPosition::bottom, false, {24, 0}},
        {DockPosition::top, true, {24, 0}},     {DockPosition::left, true, {0, 24}},
        {DockPosition::right, true, {48, 24}},
    };
    for (const Case& c : cases) {
        const auto m = LayerHostTransforms::icon(scaled(1.5, c.position), {48, 48}, {0, 0}, c.flipped);
        ASSERT_TRUE(m);
        expectNear(mapped(*m, c.fixed), c.fixed);
        // The opposite corner moves away from that point by half as much again.
        const QPointF far(48 - c.fixed.x(), 48 - c.fixed.y());
        expectNear(mapped(*m, far), c.fixed + (far - c.fixed) * 1.5);
    }
}

TEST(IconMagnificationTransformTest, AnAnchorInTheMiddleKeepsTheSameFixedPoint) {
    // A layer anchored in its centre is transformed about the centre, so the transform must
    // move the fixed point there first: mapping through anchor, transform, anchor back.
    const auto m = LayerHostTransforms::icon(scaled(2, DockPosition::bottom), {48, 48}, {0.5, 0.5}, true);
    ASSERT_TRUE(m);
    const QTransform aboutAnchor = QTransform::fromTranslate(-24, -24) * *m * QTransform::fromTranslate(24, 24);
    expectNear(mapped(aboutAnchor, {24, 48}), {24, 48});
}

TEST(IconMagnificationTransformTest, BounceOffsetMovesAwayFromTheScreenEdge) {
    struct Case {
        DockPosition position;
        bool flipped;
        QPointF shift;
    };
    const Case cases[] = {
        {DockPosition::left, true, {6, 0}},    {DockPosition::right, true, {-6, 0}},
        {DockPosition::bottom, true, {0, -6}}, {DockPosition::bottom, false, {0, 6}},
        {DockPosition::top, true, {0, 6}},
    };
    for (const Case& c : cases) {
        IconMagnificationValues v = scaled(1, c.position);
        v.bounceOffset = 6;
        const auto m = LayerHostTransforms::icon(v, {48, 48}, {0, 0}, c.flipped);
        ASSERT_TRUE(m);
        expectNear(mapped(*m, {10, 10}), QPointF(10, 10) + c.shift);
    }
}

TEST(IconMagnificationTransformTest, NudgeMovesAlongTheDockAndTinyRotationsAreDropped) {
    IconMagnificationValues v = scaled(1, DockPosition::left);
    v.nudge = 5;
    v.tilt = 0.005;
    v.bounceRotation = 0.005;
    const auto flat = LayerHostTransforms::icon(v, {48, 48}, {0, 0}, true);
    ASSERT_TRUE(flat);
    EXPECT_EQ(*flat, QTransform::fromTranslate(0, 5));

    v.tilt = 0.02;
    const auto tilted = LayerHostTransforms::icon(v, {48, 48}, {0, 0}, true);
    ASSERT_TRUE(tilted);
    EXPECT_EQ(tilted->type(), QTransform::TxProject);  // rotated and seen in perspective
}

TEST(IconMagnificationTransformTest, ATiltTurnsTheTileAboutTheAxisAcrossTheDock) {
    // A bottom dock turns about the vertical axis through the anchor: that axis stays, and the
    // two sides are drawn at different depths, so their heights differ.
    IconMagnificationValues v = scaled(1, DockPosition::bottom);
    v.tilt = 30;
    const QTransform m = *LayerHostTransforms::icon(v, {48, 48}, {0, 0}, true);
    expectNear(mapped(m, {24, 0}), {24, 0});
    expectNear(mapped(m, {24, 48}), {24, 48});
    const double leftHeight = mapped(m, {0, 48}).y() - mapped(m, {0, 0}).y();
    const double rightHeight = mapped(m, {48, 48}).y() - mapped(m, {48, 0}).y();
    EXPECT_GT(std::abs(leftHeight - rightHeight), 0.5);
    EXPECT_LT(mapped(m, {48, 24}).x() - mapped(m, {0, 24}).x(), 48);  // foreshortened
}

TEST(IconMagnificationTransformTest, EmptySizeGivesNoTransform) {
    EXPECT_FALSE(LayerHostTransforms::icon(scaled(1.5, DockPosition::bottom), {0, 48}, {0, 0}, true));
}

TEST(ElasticHostTransformTest, StretchLengthensAboutTheCentreAndShiftsTowardTheLongerEnd) {
    struct Case {
        DockPosition position;
        QSizeF size;
        double leading;
        double trailing;
        bool flipped;
        QPointF leadingEnd;   // where the leading end of the host goes
        QPointF trailingEnd;  // and the trailing end
    };
    const Case cases[] = {
        // Scale 1.4 along x and a shift of +2.
        {DockPosition::bottom, {40, 20}, 6, 10, true, {-6, 10}, {50, 10}},
        // Scale 1.1, shifted 10 toward the trailing end.
        {DockPosition::top, {400, 20}, 10, 30, true, {-10, 10}, {430, 10}},
        {DockPosition::left, {20, 40}, 6, 10, true, {10, -6}, {10, 50}},
        // Under an unflipped parent the trailing end of a side dock lies at smaller y: shift -2.
        {DockPosition::right, {20, 40}, 6, 10, false, {10, -10}, {10, 46}},
    };
    for (const Case& c : cases) {
        const auto m = LayerHostTransforms::stretch(c.position, c.leading, c.trailing, c.size, {0, 0}, c.flipped);
        ASSERT_TRUE(m);
        const bool horizontal = isHorizontal(c.position);
        const QPointF lead = horizontal ? QPointF(0, 10) : QPointF(10, 0);
        const QPointF trail = horizontal ? QPointF(c.size.width(), 10) : QPointF(10, c.size.height());
        expectNear(mapped(*m, lead), c.leadingEnd);
        expectNear(mapped(*m, trail), c.trailingEnd);
    }
    EXPECT_FALSE(LayerHostTransforms::stretch(DockPosition::bottom, 6, 10, {0, 20}, {0, 0}, true));
}

TEST(ElasticHostTransformTest, NudgeMovesEachEndOutward) {
    struct Case {
        NudgeEdge edge;
        DockPosition position;
        bool flipped;
        QPointF shift;
    };
    const Case cases[] = {
        {NudgeEdge::leading, DockPosition::bottom, true, {-8, 0}},
        {NudgeEdge::trailing, DockPosition::bottom, true, {3, 0}},
        {NudgeEdge::leading, DockPosition::left, true, {0, -8}},
        {NudgeEdge::leading, DockPosition::left, false, {0, 8}},
        {NudgeEdge::trailing, DockPosition::right, false, {0, -3}},
    };
    for (const Case& c : cases) {
        expectNear(mapped(LayerHostTransforms::nudge(c.edge, c.position, 8, 3, c.flipped), {0, 0}), c.shift);
    }
}

}  // namespace
