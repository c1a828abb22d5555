#include "VaroMint_Pro/dock/motion/effects/LiquidCrestBarShape.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace varomint {
namespace {

LiquidCrestBarShape bar(DockPosition position = DockPosition::bottom) {
    LiquidCrestBarShape s;
    s.cornerRadius = 12;
    s.dockPosition = position;
    s.crestHalfWidth = 40;
    s.crossHeadroom = 20;
    s.lateralPad = 10;
    return s;
}

TEST(LiquidCrestBarShapeTest, WithoutACrestItIsTheRoundedBarFromEndToEnd) {
    const QPainterPath path = bar().path(QRectF(0, 0, 300, 80));
    EXPECT_NEAR(path.boundingRect().left(), 10, 1e-9);
    EXPECT_NEAR(path.boundingRect().right(), 290, 1e-9);
    EXPECT_NEAR(path.boundingRect().top(), 20, 1e-9);
    EXPECT_NEAR(path.boundingRect().bottom(), 80, 1e-9);
    EXPECT_TRUE(path.contains(QPointF(150, 50)));
    EXPECT_FALSE(path.contains(QPointF(11, 21))) << "the corner is round";
}

TEST(LiquidCrestBarShapeTest, TheCrestRisesTowardTheScreensMiddleAndDipsBesideIt) {
    LiquidCrestBarShape s = bar();
    s.crestCenter = 150;
    s.crestAmplitude = 10;
    EXPECT_DOUBLE_EQ(s.crest(150), 10);
    EXPECT_NEAR(s.crest(170), 5, 1e-9) << "half a half-width out";
    EXPECT_LT(s.crest(210), 0);
    EXPECT_GT(s.crest(210), -1.4);
    EXPECT_EQ(s.crest(150 + 2.2 * 40), 0);
    const QPainterPath path = s.path(QRectF(0, 0, 300, 80));
    EXPECT_NEAR(path.boundingRect().top(), 10, 1e-6);
    EXPECT_TRUE(path.contains(QPointF(150, 12)));

    s.rippleWavelength = 30;
    EXPECT_NE(s.crest(150 + 2.5 * 40 + 3), 0) << "the ripple reaches out to four half-widths";
    EXPECT_EQ(s.crest(150 + 4 * 40), 0);
}

TEST(LiquidCrestBarShapeTest, TheEdgeStaysWithinTheRectangleAndThreePointsBelowItsRest) {
    LiquidCrestBarShape s = bar();
    s.crestCenter = 150;
    s.crestAmplitude = 60;
    const QRectF rect(0, 0, 300, 80);
    const QPainterPath path = s.path(rect);
    EXPECT_GE(path.boundingRect().top(), 0 - 1e-9);
    for (int i = 0; i < path.elementCount(); ++i) EXPECT_LE(path.elementAt(i).y, 80 + 1e-9);
    // The dip beside so tall a crest is cut at 3 points under the rest line.
    double lowest = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.x > 40 && e.x < 260) lowest = std::max(lowest, e.y);
    }
    EXPECT_LE(lowest, 23 + 1e-9);
}

TEST(LiquidCrestBarShapeTest, EveryEdgeFacesTheMiddleOfTheScreenAndGrowthStretchesTheEnds) {
    LiquidCrestBarShape s = bar(DockPosition::left);
    s.crestCenter = 150;
    s.crestAmplitude = 10;
    const QRectF rect(0, 0, 80, 300);
    EXPECT_NEAR(s.path(rect).boundingRect().right(), 70, 1e-6) << "a left dock's crest bulges right";
    s.dockPosition = DockPosition::top;
    EXPECT_NEAR(s.path(QRectF(0, 0, 300, 80)).boundingRect().bottom(), 70, 1e-6);
    s.dockPosition = DockPosition::bottom;
    s.leadingGrowth = 10;
    s.trailingGrowth = 4;
    const QRectF grown = s.path(QRectF(0, 0, 300, 80)).boundingRect();
    EXPECT_NEAR(grown.left(), 0, 1e-9);
    EXPECT_NEAR(grown.right(), 294, 1e-9);
    s.edgeOnly = true;
    const QPainterPath open = s.path(QRectF(0, 0, 300, 80));
    EXPECT_NE(open.elementAt(0), open.elementAt(open.elementCount() - 1)) << "the outline stays open";
    EXPECT_LT(open.boundingRect().bottom(), 80) << "no bottom corners";
}

TEST(LiquidCrestBarShapeTest, ACrestAtAnEndLiftsThatCornerWithoutAStep) {
    LiquidCrestBarShape s = bar();
    s.crestCenter = 22;  // the leading straight edge starts at 10 + 12
    s.crestAmplitude = 10;
    const QPainterPath path = s.path(QRectF(0, 0, 300, 80));
    // The corner is lifted by 0.85 of the crest there; past it the edge blends up to the crest.
    EXPECT_LE(path.boundingRect().top(), 20 - 8.5 + 1e-9);
    EXPECT_GT(path.boundingRect().top(), 10);
    // The corner arc ends where the first sample lies (Qt drops the repeated point).
    QPointF first;
    for (int i = 0; i < path.elementCount(); ++i)
        if (std::abs(path.elementAt(i).x - 22) < 1e-9 && path.elementAt(i).y < 40) {
            first = path.elementAt(i);
            break;
        }
    EXPECT_NEAR(first.y(), 20 - 8.5, 1e-6);
}

}  // namespace
}  // namespace varomint
