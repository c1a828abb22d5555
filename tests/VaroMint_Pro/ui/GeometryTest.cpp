#include "VaroMint_Pro/ui/Geometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace varomint;
using namespace varomint::geometry;

namespace {

TEST(GeometryTest, ClampLetsTheLowBoundWin) {
    EXPECT_EQ(clamp(5, 0, 10), 5);
    EXPECT_EQ(clamp(-5, 0, 10), 0);
    EXPECT_EQ(clamp(15, 0, 10), 10);
    EXPECT_EQ(clamp(15, 10, 0), 10);  // crossed bounds
    EXPECT_EQ(clamp(-5, 10, 0), 10);
}

TEST(GeometryTest, FlipsScalesAndUnions) {
    EXPECT_EQ(flipped(QRectF(10, 5, 20, 30), 400), QRectF(10, 365, 20, 30));
    EXPECT_EQ(flipped(flipped(QRectF(10, 5, 20, 30), 400), 400), QRectF(10, 5, 20, 30));
    EXPECT_EQ(scaledAbout(QRectF(0, 0, 100, 50), 0.5, UnitPoint::bottom()), QRectF(25, 25, 50, 25));
    EXPECT_EQ(scaledAbout(QRectF(0, 0, 100, 50), 0.5, UnitPoint::leading()), QRectF(0, 12.5, 50, 25));
    EXPECT_EQ(unite(std::nullopt, QRectF(1, 1, 2, 2)), QRectF(1, 1, 2, 2));
    EXPECT_EQ(unite(QRectF(0, 0, 1, 1), QRectF(2, 2, 1, 1)), QRectF(0, 0, 3, 3));
    EXPECT_EQ(limited(QSizeF(500, 900), QSizeF(400, 600)), QSizeF(400, 600));
    EXPECT_TRUE(contains(QRectF(0, 0, 10, 10), {0, 0}));
    EXPECT_FALSE(contains(QRectF(0, 0, 10, 10), {10, 5}));
    EXPECT_FALSE(contains(QRectF(0, 0, 0, 10), {0, 5}));  // an empty rectangle holds nothing
}

TEST(GeometryTest, ContinuousCornersStayInsideTheRectangleAndLeaveTheCornerOut) {
    const QRectF r(0, 0, 200, 100);
    const QPainterPath path = continuousRoundedRect(r, 22);
    EXPECT_EQ(path.boundingRect(), r);
    EXPECT_FALSE(path.contains(QPointF(2, 2)));
    EXPECT_TRUE(path.contains(QPointF(100, 1)));
    EXPECT_TRUE(path.contains(QPointF(22, 22)));
    // A radius larger than half the shorter side is limited to it; 0 gives square corners.
    EXPECT_TRUE(continuousRoundedRect(r, 500).contains(QPointF(100, 50)));
    EXPECT_TRUE(continuousRoundedRect(r, 0).contains(QPointF(0.1, 0.1)));
}

}  // namespace
