#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockScrollVisibilityModifier.h"
#include "VaroMint_Pro/dock/icons/RaisedIconModifier.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

TEST(RaisedIconSpringsTest, RisingIsFirmerThanSettling) {
    struct Row {
        SpringCurve spring;
        double stiffness, damping;
    };
    for (const Row& row : {Row{RaisedIconModifier::risingSpring(), 500, 25}, Row{RaisedIconModifier::settlingSpring(), 400, 30}}) {
        SCOPED_TRACE(row.stiffness);
        // Mass 1: the natural frequency is sqrt(k), the damping fraction c / (2 sqrt(k)).
        EXPECT_NEAR(row.spring.response(), 2 * std::numbers::pi / std::sqrt(row.stiffness), 1e-12);
        EXPECT_NEAR(row.spring.dampingFraction(), row.damping / (2 * std::sqrt(row.stiffness)), 1e-12);
    }
    EXPECT_LT(RaisedIconModifier::risingSpring().response(), RaisedIconModifier::settlingSpring().response());
}

TEST(RaisedIconLookTest, FlatAndRaised) {
    using Look = RaisedIconModifier::Look;
    EXPECT_EQ(RaisedIconModifier::lookAt(0), (Look{1.0, 0, 0, 0}));  // an invisible shadow
    EXPECT_EQ(RaisedIconModifier::lookAt(1), (Look{1.15, 0.3, 12, 8}));
    EXPECT_EQ(RaisedIconModifier::lookAt(-0.02).shadowOpacity, 0);  // never below none
}

class RaisedIconTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    void advance(platform::Duration d) { sim.exec().advance(d); }
};

TEST_F(RaisedIconTest, ShownRaisedWithoutAnimating) {
    RaisedIconModifier raised(true);
    EXPECT_EQ(raised.progress(), 1);
    EXPECT_FALSE(raised.isAnimating());
    EXPECT_EQ(raised.look().scale, 1.15);
}

TEST_F(RaisedIconTest, RisesAndSettlesOnTheirSprings) {
    RaisedIconModifier raise(false);
    raise.setRaised(true);
    advance(50ms);
    const double risen = raise.progress();
    EXPECT_GT(risen, 0.2);
    EXPECT_LT(risen, 1);
    advance(2s);
    EXPECT_NEAR(raise.progress(), 1, 1e-3);
    EXPECT_FALSE(raise.isAnimating());
    raise.setRaised(false);
    advance(50ms);
    // The settling spring is softer: less of the way after the same time.
    EXPECT_LT(1 - raise.progress(), risen);
    EXPECT_GT(1 - raise.progress(), 0);
    advance(2s);
    EXPECT_NEAR(raise.progress(), 0, 1e-3);
}

TEST_F(RaisedIconTest, JumpsWithAnimationsOff) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    RaisedIconModifier raise(false);
    raise.setRaised(true);
    EXPECT_EQ(raise.progress(), 1);
    raise.setRaised(false);
    EXPECT_EQ(raise.progress(), 0);
    EXPECT_FALSE(raise.isAnimating());
}

TEST(DockScrollVisibilityTest, ShareOfTheTileInsideTheVisibleBounds) {
    using G = DockScrollVisibilityModifier::Geometry;
    const QRectF wide(0, 0, 400, 60), tall(0, 0, 60, 400);
    struct Row {
        const char* what;
        DockPosition position;
        double threshold;
        G geometry;
        bool visible;
    };
    const Row rows[] = {
        {"inside", DockPosition::bottom, 0.01, {wide, {100, 6, 48, 48}}, true},
        {"1% inside at the end", DockPosition::bottom, 0.01, {wide, {399.5, 6, 48, 48}}, true},
        {"less than 1% inside", DockPosition::bottom, 0.01, {wide, {399.6, 6, 48, 48}}, false},
        {"wholly outside", DockPosition::bottom, 0.01, {wide, {420, 6, 48, 48}}, false},
        {"vertical position does not matter", DockPosition::bottom, 0.01, {wide, {100, 500, 48, 48}}, true},
        {"top edge scrolls horizontally too", DockPosition::top, 0.01, {wide, {-47.4, 6, 48, 48}}, true},
        {"left dock, along the vertical", DockPosition::left, 0.01, {tall, {6, 420, 48, 48}}, false},
        {"right dock, horizontal offset ignored", DockPosition::right, 0.01, {tall, {900, 100, 48, 48}}, true},
        {"zero length", DockPosition::bottom, 0.01, {wide, {100, 6, 0, 48}}, false},
        {"in no scroll view", DockPosition::bottom, 0.01, {std::nullopt, {-900, 0, 48, 48}}, true},
        {"whole tile, cut by less than half a point", DockPosition::bottom, 1.0, {wide, {352.4, 6, 48, 48}}, true},
        {"whole tile, cut by more", DockPosition::bottom, 1.0, {wide, {352.6, 6, 48, 48}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DockScrollVisibilityModifier::isVisible(row.position, row.threshold, row.geometry), row.visible);
    }
}

TEST(DockScrollVisibilityTest, ReportsOnlyChanges) {
    std::vector<bool> reported;
    DockScrollVisibilityModifier modifier(DockPosition::bottom, 0.01, [&](bool v) { reported.push_back(v); });
    for (const bool v : {true, true, false, false, true}) modifier.report(v);
    EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
}

TEST(DockScrollVisibilityTest, MeasuresTheTileInItsScrollView) {
    QScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(200, 60);
    auto* row = new QWidget;
    row->resize(1000, 60);
    auto* tile = new QWidget(row);
    tile->setGeometry(500, 6, 48, 48);
    area.setWidget(row);
    area.show();
    std::vector<bool> reported;
    DockScrollVisibilityModifier modifier(DockPosition::bottom, 0.01, [&](bool v) { reported.push_back(v); });
    modifier.update(DockScrollVisibilityModifier::geometryOf(*tile));
    area.horizontalScrollBar()->setValue(400);
    modifier.update(DockScrollVisibilityModifier::geometryOf(*tile));
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));

    QWidget loose;
    EXPECT_FALSE(DockScrollVisibilityModifier::geometryOf(loose).visibleBounds);
}

}  // namespace

namespace {

TEST(ScaledSpringTest, SpringsFollowTheSpeedRule) {
    const SpringCurve spring{0.2, 0.85};
    struct Row {
        double speed;
        std::optional<double> response;
    };
    const Row rows[] = {{1, 0.2}, {2, 0.1}, {3.99, std::nullopt}, {4, std::nullopt},
                        // A stored speed below 1 (a backup, a hand edit) runs the spring as built.
                        {0.5, 0.2}, {0, 0.2}, {-1, 0.2}, {std::nan(""), 0.2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        const std::optional<SpringCurve> scaled = scaledSpring(spring, row.speed);
        ASSERT_EQ(scaled.has_value(), row.response.has_value());
        if (!scaled) continue;
        EXPECT_NEAR(scaled->response(), *row.response, 1e-9);
        EXPECT_EQ(scaled->dampingFraction(), 0.85);
    }
}

TEST(ScaledSpringTest, SpringToAtANegativeSpeedRunsAsBuilt) {
    platform::test::SimScope sim;
    Animation animation;
    double value = 0;
    springTo(animation, SpringCurve{0.3, 1}, value, 1, [] {}, {}, -1.0);
    sim.exec().advance(50ms);
    EXPECT_GT(value, 0.05);
    EXPECT_LT(value, 0.9);
}

}  // namespace
