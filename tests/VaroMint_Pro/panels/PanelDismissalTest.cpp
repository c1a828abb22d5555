#include "PanelTestSupport.h"

#include "Platform/input/Constants.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DismissalContainer.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <gtest/gtest.h>

using namespace paneltest;
using namespace varomint;

namespace {

// The panel of these tests: 300 x 200 at (570, 54), anchored at (700, 10, 40, 40).
class PanelDismissalTest : public ::testing::Test, public PanelFixture {
protected:
    void showDismissible(bool retain = false) {
        PanelCoordinator::DismissibleShow s;
        s.id = QStringLiteral("tile-actions");
        s.anchorFrameKey = QStringLiteral("tile");
        s.anchorRect = kAnchor;
        s.screen = screen;
        s.retainOriginalFrame = retain;
        s.isAnchorStillHovered = [this] { return anchorHovered; };
        coordinator.showDismissible(s, [](std::optional<QRectF>) { return content(); });
        settle();
    }
    DismissalContainer* container() const {
        return qobject_cast<DismissalContainer*>(coordinator.hostingController()->content());
    }
    void moveTo(QPointF p) { sim.input().moveTo(p); }
    bool displayed() const { return coordinator.currentlyDisplayedID().has_value(); }

    static constexpr QRectF kAnchor{700, 10, 40, 40};
    static constexpr QPointF kOnPanel{700, 150};
    static constexpr QPointF kAway{100, 600};
    bool anchorHovered = false;
};

TEST_F(PanelDismissalTest, LeavingThePanelAndItsAnchorDismissesAfterTheDelay) {
    moveTo(kOnPanel);
    showDismissible();
    sim.exec().advance(200ms);
    EXPECT_TRUE(coordinator.mouseIsWithinPanel);
    moveTo(kAway);
    sim.exec().advance(100ms);  // the tick that sees the change schedules the dismissal
    EXPECT_FALSE(coordinator.mouseIsWithinPanel);
    EXPECT_TRUE(displayed());
    sim.exec().advance(300ms);
    EXPECT_FALSE(displayed());
}

TEST_F(PanelDismissalTest, TheGraceZoneAroundTheAnchor) {
    struct Case {
        double outside;
        bool keeps;
    };
    for (const Case c : {Case{10, true}, Case{20, false}}) {
        SCOPED_TRACE(c.outside);
        moveTo(kOnPanel);
        showDismissible();
        sim.exec().advance(200ms);
        moveTo({kAnchor.left() - c.outside, kAnchor.center().y()});
        sim.exec().advance(1s);
        EXPECT_EQ(displayed(), c.keeps);
        coordinator.hide(false);
        settle();
    }
}

TEST_F(PanelDismissalTest, APanelShownAwayFromThePointerIsDismissedByTheFirstCheck) {
    moveTo(kAway);
    showDismissible();
    sim.exec().advance(100ms);  // the first check
    EXPECT_TRUE(displayed());
    sim.exec().advance(301ms);
    EXPECT_FALSE(displayed());
}

TEST_F(PanelDismissalTest, ReturningWithinTheDelayCancels) {
    moveTo(kOnPanel);
    showDismissible();
    sim.exec().advance(200ms);
    moveTo(kAway);
    sim.exec().advance(100ms);
    moveTo(kOnPanel);
    sim.exec().advance(1s);
    EXPECT_TRUE(displayed());
}

TEST_F(PanelDismissalTest, AKeptDismissalIsCheckedAgainWhileThePointerStaysAway) {
    bool keepOpen = true;
    auto request = showAt(QStringLiteral("tile"), kAnchor);
    request.shouldValidate = [&] { return keepOpen; };
    moveTo(kOnPanel);
    coordinator.show(request, std::make_unique<DismissalContainer>(coordinator, kAnchor, nullptr, false,
                                                                   coordinator.hideOnPointerExit(), content()));
    settle();
    sim.exec().advance(200ms);
    moveTo(kAway);
    sim.exec().advance(400ms);  // scheduled at the next tick, kept by the caller's test
    EXPECT_TRUE(displayed());
    keepOpen = false;
    // The pointer never came back; the next check dismisses instead of leaving the panel open.
    sim.exec().advance(500ms);
    EXPECT_FALSE(displayed());
}

TEST_F(PanelDismissalTest, AZeroDelayPollsFastAndHidesWithoutAnimation) {
    Defaults::standard().set(SettingsKeys::panelDismissDelay(), 0.0);
    moveTo(kOnPanel);
    showDismissible();
    sim.exec().advance(110ms);
    moveTo(kAway);
    sim.exec().advance(50ms);
    sim.exec().runUntilIdle();
    EXPECT_FALSE(displayed());
    EXPECT_FALSE(coordinator.window().isOrderedIn());  // no exit animation
}

TEST_F(PanelDismissalTest, AHeldFileDragKeepsThePanelUntilTheButtonIsReleased) {
    moveTo(kOnPanel);
    showDismissible();
    sim.exec().advance(200ms);
    coordinator.isFileDragActive = true;
    sim.input().press(0, platform::sim::SimInput::Target::ownWindow);
    moveTo(kAway);
    sim.exec().advance(1s);
    EXPECT_TRUE(displayed());
    sim.input().release(0, platform::sim::SimInput::Target::ownWindow);
    sim.exec().advance(100ms);
    EXPECT_FALSE(coordinator.isFileDragActive);
    sim.exec().advance(400ms);
    EXPECT_FALSE(displayed());
}

TEST_F(PanelDismissalTest, ARetainedFootprintKeepsTheLargerEarlierFrame) {
    moveTo(kOnPanel);
    showDismissible(true);
    sim.exec().advance(200ms);
    coordinator.window().setFrame({570, 54, 100, 100});  // the panel shrank
    moveTo({650, 200});                                  // inside the earlier frame only
    sim.exec().advance(1s);
    EXPECT_TRUE(displayed());
}

TEST_F(PanelDismissalTest, HidingStopsThePolling) {
    moveTo(kOnPanel);
    showDismissible();
    sim.exec().advance(200ms);
    PanelMouseTrackingView* tracker = &container()->tracker();
    EXPECT_TRUE(tracker->isPolling());
    coordinator.hide(false);
    EXPECT_FALSE(tracker->isPolling());
}

}  // namespace
