#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;
using Reason = MagnificationPauseReason;

namespace {

TEST(MagnificationCoordinator, PauseReasonsAreASetAndResumingTheLastUnpauses) {
    platform::test::SimScope sim;
    MagnificationCoordinator m;
    m.pause(Reason::of(Reason::Kind::scroll));
    m.pause(Reason::of(Reason::Kind::scroll));
    const QUuid token = m.beginPopover(false);
    EXPECT_EQ(m.pauseReasons().size(), 2);
    EXPECT_TRUE(m.state().isPaused());
    m.resume(Reason::of(Reason::Kind::dragReorder));  // not held: harmless
    m.resume(Reason::of(Reason::Kind::scroll));
    EXPECT_TRUE(m.state().isPaused());
    m.endPopover(token);
    EXPECT_TRUE(m.pauseReasons().isEmpty());
    EXPECT_FALSE(m.state().isPaused());
    // A popover that keeps magnification live does not pause it.
    m.beginPopover(true);
    EXPECT_TRUE(m.pauseReasons().isEmpty());
    EXPECT_TRUE(m.hasFrozenLivePopovers());
}

TEST(MagnificationCoordinator, StructuralSlideLastsItsDurationOverTheAnimationSpeed) {
    platform::test::SimScope sim;
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 2.0);
    MagnificationCoordinator m;
    int ended = 0;
    m.onStructuralSlideEnded = [&] { ++ended; };
    m.beginStructuralSlide(0.45);
    EXPECT_TRUE(m.isStructuralSlideActive());
    sim.exec().advance(224ms);
    EXPECT_TRUE(m.isStructuralSlideActive());
    sim.exec().advance(2ms);
    EXPECT_FALSE(m.isStructuralSlideActive());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(m.pauseReasons().isEmpty());
    // Torn down mid-slide: the slide ends, its callback does not run.
    m.beginStructuralSlide(0.45);
    m.tearDown();
    sim.exec().advance(1s);
    EXPECT_FALSE(m.isStructuralSlideActive());
    EXPECT_EQ(ended, 1);
}

TEST(WindowMouseTracker, HitRectGrowsInwardByTheOverflowWhileMagnifying) {
    platform::test::SimScope sim;
    struct Case {
        DockPosition edge;
        QRectF grown;
    };
    const QRectF base(10, 20, 100, 50);
    for (const Case& c : {Case{DockPosition::bottom, {10, 0, 100, 70}}, Case{DockPosition::top, {10, 20, 100, 70}},
                          Case{DockPosition::left, {10, 20, 120, 50}}, Case{DockPosition::right, {-10, 20, 120, 50}}}) {
        WindowMouseTracker t;
        MagnificationCoordinator m;
        t.bindCoordinator(&m);
        t.dockPosition = c.edge;
        t.baseHitRect = base;
        t.magnificationOverflow = 20;
        t.refreshHitRect();
        EXPECT_EQ(t.hitRect(), base);
        m.setMagnificationActive(true);
        int regionChanges = 0;
        QObject::connect(&t, &WindowMouseTracker::inputRegionChanged, [&] { ++regionChanges; });
        t.refreshHitRect();
        EXPECT_EQ(t.hitRect(), c.grown);
        t.refreshHitRect();
        EXPECT_EQ(regionChanges, 1);
    }
}

TEST(WindowMouseTracker, BindingAnotherCoordinatorUnlinksTheFirst) {
    platform::test::SimScope sim;
    WindowMouseTracker t;
    MagnificationCoordinator a, b;
    t.bindCoordinator(&a);
    EXPECT_EQ(a.mouseTracker(), &t);
    t.bindCoordinator(&b);
    EXPECT_EQ(a.mouseTracker(), nullptr);
    EXPECT_EQ(b.mouseTracker(), &t);
    EXPECT_EQ(t.coordinator(), &b);
}

TEST(ElasticStretchLayerHost, StretchMovesByHalfTheDifferenceAndScalesAlongTheAxis) {
    const QTransform h = ElasticStretchLayerHost::stretchTransform(DockPosition::bottom, 10, 30, {200, 60}, true);
    // Scale (10 + 200 + 30) / 200 = 1.2 about the centre, moved by (30 - 10) / 2 = 10.
    EXPECT_EQ(h.map(QPointF(100, 30)), QPointF(110, 30));
    EXPECT_EQ(h.map(QPointF(0, 0)), QPointF(-10, 0));
    EXPECT_EQ(h.map(QPointF(200, 60)), QPointF(230, 60));
    const QTransform v = ElasticStretchLayerHost::stretchTransform(DockPosition::left, 10, 30, {60, 200}, true);
    EXPECT_EQ(v.map(QPointF(0, 0)), QPointF(0, -10));
    EXPECT_EQ(v.map(QPointF(60, 200)), QPointF(60, 230));
    EXPECT_TRUE(ElasticStretchLayerHost::stretchTransform(DockPosition::bottom, 10, 30, {0, 60}, true).isIdentity());
}

TEST(FeatheredEdgeMask, EndsRiseAlongTheSmoothstepToOpaque) {
    FeatheredEdgeMask mask{.fadeDistance = 50};
    const QGradientStops stops = mask.stops(200);
    ASSERT_EQ(stops.size(), 22);
    EXPECT_DOUBLE_EQ(stops.first().first, 0);
    EXPECT_EQ(stops.first().second.alphaF(), 0);
    EXPECT_DOUBLE_EQ(stops.at(10).first, 0.25);
    EXPECT_EQ(stops.at(10).second.alphaF(), 1);
    EXPECT_DOUBLE_EQ(stops.at(5).first, 0.125);
    EXPECT_NEAR(stops.at(5).second.alphaF(), 0.5, 0.01);  // smoothstep(0.5)
    EXPECT_DOUBLE_EQ(stops.last().first, 1);
    EXPECT_EQ(stops.last().second.alphaF(), 0);

    // A half-opacity trailing end keeps half its content; an end beyond half the length is cut.
    mask.trailingFadeOpacity = 0.5;
    mask.leadingFadeDistance = 500;
    const QGradientStops cut = mask.stops(200);
    EXPECT_DOUBLE_EQ(cut.at(10).first, 0.5);
    EXPECT_NEAR(cut.last().second.alphaF(), 0.5, 0.01);

    // No fade to speak of: a plain fill.
    EXPECT_TRUE((FeatheredEdgeMask{.fadeDistance = 0.1}).stops(200).isEmpty());
    EXPECT_TRUE(FeatheredEdgeMask{.fadeDistance = 50}.stops(0).isEmpty());
}

}  // namespace
