#include "VaroMint_Pro/dock/window/ElasticContentMaskGeometry.h"

#include <gtest/gtest.h>

using namespace varomint;
using Geometry = ElasticContentMaskGeometry;
using Position = DockPosition;

namespace {

Geometry::Input input(Position position, bool magnify, double scale = 2, MagnificationStyle style = MagnificationStyle::scale,
                      bool bounce = false) {
    Geometry::Input in;
    in.position = position;
    in.config.iconSize = 64;
    in.config.magnificationScale = scale;
    in.config.isEnabled = magnify;
    in.config.style = style;
    in.enableBounceAnimation = bounce;
    return in;
}

TEST(ElasticContentMaskTest, GrowthAndFadeDistance) {
    struct Case {
        const char* what;
        Geometry::Input in;
        double growth, fade;
    };
    const Case cases[] = {
        {"magnification and bounce off", input(Position::bottom, false), 0, 10},
        {"scale 2, icon 64", input(Position::bottom, true), 64, 10},
        {"wave adds 0.35 of the icon", input(Position::bottom, true, 2, MagnificationStyle::wave), 64 + 22.4, 10},
        {"bounce adds 0.15 of the icon", input(Position::bottom, true, 2, MagnificationStyle::scale, true), 64 + 9.6, 10},
        {"bounce without magnification", input(Position::bottom, false, 2, MagnificationStyle::wave, true), 9.6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Geometry g = Geometry::of(c.in, {500, 70});
        EXPECT_NEAR(g.growth, c.growth, 1e-9);
        EXPECT_NEAR(g.fadeDistance, c.fade, 1e-9);
    }
    Geometry::Input big = input(Position::bottom, true);
    big.config.iconSize = 100;
    EXPECT_NEAR(Geometry::of(big, {500, 70}).fadeDistance, 15, 1e-9);
}

TEST(ElasticContentMaskTest, ContentBelowOnePointIsNotMasked) {
    for (const QSizeF size : {QSizeF(0.5, 70), QSizeF(500, 0.9), QSizeF(0, 0)}) {
        const Geometry g = Geometry::of(input(Position::bottom, true), size);
        EXPECT_TRUE(g.isFullRect);
        EXPECT_EQ(g.coveredRect(), QRectF(QPointF(0, 0), size));
    }
}

// Content of 500 x 70 (bottom, top) or 70 x 500 (left, right), magnification at scale 2 and
// icon size 64 (G = 64), leading extras, pushed out by L = 30 and T = 12.
TEST(ElasticContentMaskTest, CoversTheStretchedRowAndTheInnerSide) {
    struct Case {
        Position position;
        QSizeF size;
        QRectF covered;
    };
    const double pad = 3.5 * 2;
    const Case cases[] = {
        {Position::bottom, {500, 70}, {-(pad + 30), -64, pad + 30 + 500 + 12, 70 + 64}},
        {Position::top, {500, 70}, {-(pad + 30), 0, pad + 30 + 500 + 12, 70 + 64}},
        {Position::left, {70, 500}, {0, -(pad + 30), 70 + 64, pad + 30 + 500 + 12}},
        {Position::right, {70, 500}, {-64, -(pad + 30), 70 + 64, pad + 30 + 500 + 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        Geometry::Input in = input(c.position, true);
        in.hasLeadingExtras = true;
        in.leadingExpansion = 30;
        in.trailingExpansion = 12;
        const Geometry g = Geometry::of(in, c.size);
        EXPECT_NEAR(g.axisScale, (500 + pad + 42) / (500 + pad), 1e-12);
        const QRectF r = g.coveredRect();
        EXPECT_NEAR(r.left(), c.covered.left(), 1e-9);
        EXPECT_NEAR(r.top(), c.covered.top(), 1e-9);
        EXPECT_NEAR(r.width(), c.covered.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.covered.height(), 1e-9);
        // The end with fixed content is never feathered; the other end is.
        EXPECT_EQ(g.leadingFadeDistance, 0);
        EXPECT_EQ(g.trailingFadeDistance, 10);
    }
}

TEST(ElasticContentMaskTest, TaskbarNeverStretchesNorPadsAndFeathersAPushedEnd) {
    Geometry::Input in = input(Position::bottom, true);
    in.isTaskbar = true;
    in.hasLeadingExtras = true;
    in.hasTrailingExtras = true;
    in.leadingExpansion = 0;
    in.trailingExpansion = 20;
    const Geometry g = Geometry::of(in, {500, 70});
    EXPECT_EQ(g.axisScale, 1);
    EXPECT_EQ(g.leadingPad, 0);
    EXPECT_EQ(g.trailingPad, 0);
    EXPECT_EQ(g.coveredRect(), QRectF(0, -64, 500, 134));
    EXPECT_EQ(g.leadingFadeDistance, 0);   // fixed content, not pushed
    EXPECT_EQ(g.trailingFadeDistance, 10);  // pushed out
    in.hasLeadingExtras = false;
    EXPECT_EQ(Geometry::of(in, {500, 70}).leadingFadeDistance, 10);
}

TEST(ElasticContentMaskTest, FloatingPadsFollowTheScaleAndNeverShrinkBelowOne) {
    Geometry::Input in = input(Position::bottom, true, 0.5);
    in.hasTrailingExtras = true;
    const Geometry g = Geometry::of(in, {500, 70});
    EXPECT_EQ(g.trailingPad, 3.5);
    EXPECT_EQ(g.leadingPad, 0);
    EXPECT_EQ(g.coveredRect().right(), 503.5);
}

}  // namespace
