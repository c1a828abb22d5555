#include "PanelTestSupport.h"

#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelAnchorProjection.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/panels/PanelPresentationState.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace paneltest;
using namespace varomint;

namespace {

// A magnification that moves slot "tile" 30 points up and reports frozen live popovers.
class FakeMagnification : public PanelMagnificationCoordinator {
public:
    QUuid beginPopover(bool keepLive) override {
        live = keepLive;
        return QUuid::createUuid();
    }
    void endPopover(const QUuid&) override { ended = true; }
    QRectF magnifiedSlotFrame(const QString& key, const QRectF& base) const override {
        return key == QStringLiteral("tile") ? base.translated(0, lift) : base;
    }
    bool hasFrozenLivePopovers() const override { return live; }
    void setOnTransformsAdvanced(std::function<void()> callback) override { advanced = std::move(callback); }

    bool live = false;
    bool ended = false;
    double lift = 30;
    std::function<void()> advanced;
};

class PanelFollowTest : public ::testing::Test, public PanelFixture {};

TEST_F(PanelFollowTest, AFollowingPanelTracksTheMagnifiedIconWithoutAnimating) {
    FakeMagnification magnification;
    auto request = showAt(QStringLiteral("tile"), {700, 10, 40, 40});
    request.magnificationCoordinator = &magnification;
    request.followsMagnifiedAnchor = true;
    coordinator.show(request, content());
    settle();
    EXPECT_TRUE(magnification.live);
    ASSERT_TRUE(magnification.advanced);
    EXPECT_EQ(coordinator.currentAnchorRect(), QRectF(700, 40, 40, 40));
    // Frozen: the bottom rests 4 above the magnified anchor.
    EXPECT_EQ(coordinator.frame().y(), 84);
    magnification.lift = 50;
    magnification.advanced();
    EXPECT_EQ(coordinator.frame().y(), 104);  // at once, no animation group
    EXPECT_FALSE(coordinator.window().isAnimatingFrame());
    coordinator.hide(false);
    EXPECT_TRUE(magnification.ended);
    EXPECT_FALSE(magnification.advanced);
}

TEST_F(PanelFollowTest, FollowingNeedsAMagnificationCoordinator) {
    auto request = showAt(QStringLiteral("tile"));
    request.followsMagnifiedAnchor = true;
    coordinator.show(request, content());
    EXPECT_FALSE(coordinator.followsMagnifiedAnchor());
    EXPECT_FALSE(coordinator.magnificationPopoverID());
}

TEST_F(PanelFollowTest, TheProjectionTellsTheContentWhereItsAnchorIs) {
    // Near the right edge the panel is shifted left, so the anchor lies right of its centre.
    coordinator.show(showAt(QStringLiteral("tile"), {1470, 10, 40, 40}), content());
    settle();
    EXPECT_EQ(coordinator.frame().x(), 1212);
    EXPECT_EQ(coordinator.anchorProjection().crossAxisShift(), 1490 - 1362);
    coordinator.hide(false);
    coordinator.show(showAt(QStringLiteral("tile"), {700, 10, 40, 40}), content());
    EXPECT_EQ(coordinator.anchorProjection().crossAxisShift(), 0);  // each presentation starts at 0
}

TEST(PanelAnchorProjectionTest, NotifiesOnlyOnChangesAndAlwaysForNaN) {
    PanelAnchorProjection projection;
    int changes = 0;
    QObject::connect(&projection, &PanelAnchorProjection::crossAxisShiftChanged, [&] { ++changes; });
    projection.setCrossAxisShift(0);
    projection.setCrossAxisShift(12);
    projection.setCrossAxisShift(12);
    projection.setCrossAxisShift(std::nan(""));
    projection.setCrossAxisShift(std::nan(""));
    EXPECT_EQ(changes, 3);
}

TEST(PanelPresentationStateTest, SettersNotifyOnlyOnAChange) {
    PanelPresentationState state;
    int changes = 0;
    QObject::connect(&state, &PanelPresentationState::dismissingChanged, [&] { ++changes; });
    QObject::connect(&state, &PanelPresentationState::morphAnchorChanged, [&] { ++changes; });
    state.setDismissing(false);
    state.setDismissing(true);
    state.setDismissing(true);
    state.setMorphAnchor(UnitPoint::leading());
    state.setMorphAnchor(UnitPoint::leading());
    EXPECT_EQ(changes, 2);
}

TEST_F(PanelFollowTest, PresentationReadinessIsNotMarkedOnADismissingState) {
    coordinator.show(showAt(QStringLiteral("tile")), content());
    PanelPresentationState* state = coordinator.presentationState();
    sim.exec().runUntilIdle();  // sized; readiness queued next
    coordinator.markPresentationReady(state);
    state->setDismissing(true);
    PanelPresentationState other;
    coordinator.markPresentationReady(&other);
    other.setDismissing(true);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(other.isPresentationReady());
}

}  // namespace
