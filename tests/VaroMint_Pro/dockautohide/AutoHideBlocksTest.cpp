#include "VaroMint_Pro/dock/window/autohide/AutoHideOverlay.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideModifier.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideOffset.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideVisibilityObserver.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/window/autohide/FileTrayDropActivationOverlay.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(DockFrameStoreTest, UpdateAlwaysStoresLatestAndNotifiesFrameOnlyOnChange) {
    DockFrameStore store;
    EXPECT_EQ(store.frame(), QRectF());
    EXPECT_EQ(store.latest(), QRectF());
    int changes = 0;
    QObject::connect(&store, &DockFrameStore::frameChanged, [&] { ++changes; });
    store.update(QRectF(0, 10, 400, 60));
    store.update(QRectF(0, 10, 400, 60));
    EXPECT_EQ(changes, 1);
    store.setFrame(QRectF(1, 1, 1, 1));
    store.update(QRectF(0, 10, 400, 60));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(store.latest(), QRectF(0, 10, 400, 60));
}

TEST(AutoHideStateTest, StartsHiddenOnlyInModeAlwaysAndNotifiesOnlyOnChange) {
    DockSettings settings;
    EXPECT_TRUE(AutoHideState::initialVisibility(settings));
    settings.enableAutoHide = true;
    settings.autoHideMode = DockAutoHideMode::always;
    EXPECT_FALSE(AutoHideState::initialVisibility(settings));
    settings.autoHideMode = DockAutoHideMode::windowOverlap;
    EXPECT_TRUE(AutoHideState::initialVisibility(settings));

    AutoHideState state(true);
    QList<AutoHideState::Change> changes;
    QObject::connect(&state, &AutoHideState::visibleChanged, [&](bool, AutoHideState::Change c) { changes << c; });
    state.setVisible(true);
    state.setVisible(false, AutoHideState::Change::withoutAnimation);
    state.setVisible(false);
    EXPECT_EQ(changes, QList<AutoHideState::Change>{AutoHideState::Change::withoutAnimation});
}

struct OffsetCase {
    DockPosition position;
    QRectF frame;
    QPointF offset;
};

class SlideOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(SlideOffsetTest, ClearsFramePaddingAndAThirdOfAnIconButNeverLessThanAnIcon) {
    EXPECT_EQ(autoHideSlideOffset(GetParam().position, GetParam().frame, 8, 48), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SlideOffsetTest,
    ::testing::Values(OffsetCase{DockPosition::bottom, QRectF(0, 0, 900, 60), QPointF(0, 84)},
                      OffsetCase{DockPosition::bottom, QRectF(), QPointF(0, 48)},
                      OffsetCase{DockPosition::top, QRectF(0, 0, 900, 60), QPointF(0, -84)},
                      OffsetCase{DockPosition::left, QRectF(0, 0, 70, 900), QPointF(-94, 0)},
                      OffsetCase{DockPosition::right, QRectF(0, 0, 70, 900), QPointF(94, 0)},
                      OffsetCase{DockPosition::right, QRectF(0, 0, 10, 900), QPointF(48, 0)}));

TEST(AutoHideSlideModifierTest, HiddenOnlyWhileAutoHideHoldsAndInvisibleUntilItHasAppeared) {
    AutoHideSlideModifier modifier;
    AutoHideSlideModifier::Inputs in{.isVisible = false, .shouldAutoHide = true, .autoHideAnimationDuration = 0.25,
                                     .dockPosition = DockPosition::bottom, .edgePadding = 8, .iconSize = 48,
                                     .dockFrame = QRectF(0, 0, 900, 60)};
    EXPECT_EQ(modifier.offset(in), QPointF(0, 84));
    EXPECT_EQ(modifier.opacity(in), 0);
    EXPECT_FALSE(modifier.allowsHitTesting(in));
    // The first slide of a dock that starts hidden jumps.
    EXPECT_FALSE(modifier.animationForChange(in).has_value());

    modifier.frameChanged(QRectF());
    EXPECT_FALSE(modifier.hasAppeared());
    modifier.frameChanged(in.dockFrame);
    EXPECT_TRUE(modifier.hasAppeared());
    modifier.frameChanged(QRectF());
    EXPECT_TRUE(modifier.hasAppeared());
    EXPECT_EQ(modifier.opacity(in), 1);
    ASSERT_TRUE(modifier.animationForChange(in).has_value());
    EXPECT_DOUBLE_EQ(modifier.animationForChange(in)->spring.response(), 0.25);
    EXPECT_DOUBLE_EQ(modifier.animationForChange(in)->spring.dampingFraction(), 1.0);

    in.shouldAutoHide = false;
    EXPECT_EQ(modifier.offset(in), QPointF());
    EXPECT_TRUE(modifier.allowsHitTesting(in));
}

struct SlideAnimationCase {
    double duration;
    double speed;
    bool animates;
    double logicalSeconds;
};

class SlideAnimationTest : public ::testing::TestWithParam<SlideAnimationCase> {};

TEST_P(SlideAnimationTest, JumpsAtZeroDurationOrSkippingSpeedElseRunsAtTheSpeed) {
    const auto animation = AutoHideSlideAnimation::make(GetParam().duration, GetParam().speed);
    ASSERT_EQ(animation.has_value(), GetParam().animates);
    if (!animation) return;
    EXPECT_NEAR(std::chrono::duration<double>(animation->logicalDuration()).count(), GetParam().logicalSeconds, 1e-9);
    EXPECT_EQ(animation->progress(platform::Duration::zero()), 0);
    EXPECT_EQ(animation->progress(animation->settlingDuration()), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlideAnimationTest,
                         ::testing::Values(SlideAnimationCase{0.25, 1, true, 0.25}, SlideAnimationCase{0.25, 2, true, 0.125},
                                           SlideAnimationCase{0.25, 0.5, true, 0.25}, SlideAnimationCase{0, 1, false, 0},
                                           SlideAnimationCase{0.25, 3.99, false, 0}, SlideAnimationCase{0.25, 10, false, 0}));

struct ZoneCase {
    DockPosition position;
    bool revealOnlyInDockArea;
    QRectF zone;
};

class ProximityZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// In a 1000 x 200 stack with a 400 x 60 dock (or 60 x 400 on a side), one device pixel at 2x.
TEST_P(ProximityZoneTest, SpansTheDockOrTheWholeEdge) {
    AutoHideOverlay overlay;
    overlay.dockPosition = GetParam().position;
    overlay.dockFrame = isVertical(GetParam().position) ? QRectF(0, 0, 60, 400) : QRectF(0, 0, 400, 60);
    overlay.proximityZoneSize = 0.5;
    overlay.revealOnlyInDockArea = GetParam().revealOnlyInDockArea;
    EXPECT_EQ(overlay.proximityZone(QRectF(0, 0, 1000, 200)), GetParam().zone);
}

INSTANTIATE_TEST_SUITE_P(Edges, ProximityZoneTest,
                         ::testing::Values(ZoneCase{DockPosition::bottom, true, QRectF(300, 199.5, 400, 0.5)},
                                           ZoneCase{DockPosition::bottom, false, QRectF(0, 199.5, 1000, 0.5)},
                                           ZoneCase{DockPosition::top, true, QRectF(300, 0, 400, 0.5)},
                                           ZoneCase{DockPosition::left, true, QRectF(0, -100, 0.5, 400)},
                                           ZoneCase{DockPosition::left, false, QRectF(0, 0, 0.5, 200)},
                                           ZoneCase{DockPosition::right, false, QRectF(999.5, 0, 0.5, 200)}));

struct HitCase {
    bool isDragActive;
    bool shouldAutoHide;
    bool isVisible;
    bool blocksReveal;
    bool stripExists;
    bool stripTakesHits;
    bool zoneTakesHits;
};

class OverlayHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(OverlayHitTest, DragStripOnlyDuringADragOnAHiddenDockZoneOnlyWhenNotBlocked) {
    const HitCase& c = GetParam();
    AutoHideOverlay overlay;
    overlay.isDragActive = c.isDragActive;
    overlay.shouldAutoHide = c.shouldAutoHide;
    overlay.isVisible = c.isVisible;
    overlay.blocksReveal = c.blocksReveal;
    EXPECT_EQ(overlay.dragStrip(QRectF(0, 0, 1000, 200)).has_value(), c.stripExists);
    EXPECT_EQ(overlay.dragStripTakesHits(), c.stripTakesHits);
    EXPECT_EQ(overlay.proximityZoneTakesHits(), c.zoneTakesHits);
}

INSTANTIATE_TEST_SUITE_P(Rules, OverlayHitTest,
                         ::testing::Values(HitCase{false, true, false, false, false, false, true},
                                           HitCase{true, true, false, false, true, true, true},
                                           HitCase{true, true, true, false, true, false, true},
                                           HitCase{true, false, false, false, true, false, true},
                                           HitCase{true, true, false, true, true, false, false}));

TEST(AutoHideOverlayTest, StripsLieAlongTheDockEdgeAndRefuseDrops) {
    AutoHideOverlay overlay;
    overlay.isDragActive = true;
    overlay.dockPosition = DockPosition::left;
    EXPECT_EQ(overlay.dragStrip(QRectF(0, 0, 1000, 200)), QRectF(0, 0, 30, 200));
    FileTrayDropActivationOverlay tray{.dockPosition = DockPosition::bottom, .isDragActive = false};
    EXPECT_EQ(tray.strip(QRectF(0, 0, 1000, 200)), QRectF(0, 128, 1000, 72));
    EXPECT_FALSE(tray.takesHits());
    EXPECT_FALSE(AutoHideOverlay::acceptsDrop());
    EXPECT_FALSE(FileTrayDropActivationOverlay::acceptsDrop());
}

TEST(AutoHideOverlayTest, ReportsProximityHoverThenChangeUnlessRevealIsBlocked) {
    QStringList calls;
    AutoHideOverlay overlay;
    overlay.onProximityHover = [&](bool in) { calls << QStringLiteral("hover %1").arg(in); };
    overlay.onProximityChange = [&](bool in) { calls << QStringLiteral("change %1").arg(in); };
    overlay.pointerProximityChanged(true);
    overlay.blocksReveal = true;
    overlay.pointerProximityChanged(false);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("hover 1"), QStringLiteral("change 1")}));
}

TEST(AutoHideVisibilityObserverTest, ReportsChangesNotInitialValues) {
    AutoHideState state(true);
    QList<bool> offscreen;
    int visibility = 0;
    AutoHideVisibilityObserver observer(state, true, [&](bool value) { offscreen << value; }, [&] { ++visibility; });
    state.setVisible(true);
    EXPECT_TRUE(offscreen.isEmpty());
    EXPECT_EQ(visibility, 0);
    state.setVisible(false);
    observer.setShouldAutoHide(false);  // no longer slid off: the dock stands at its place
    state.setVisible(true);
    EXPECT_EQ(offscreen, (QList<bool>{true, false}));
    EXPECT_EQ(visibility, 2);
}

}  // namespace
}  // namespace varomint
