#include "VaroMint_Pro/dock/window/ExpansionStateObserver.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace varomint;
using namespace std::chrono_literals;
using Reason = MagnificationPauseReason;

namespace {

class ExpansionStateObserverTest : public ::testing::Test {
protected:
    bool paused(Reason::Kind kind) const { return magnification.pauseReasons().contains(Reason::of(kind)); }

    platform::test::SimScope sim;
    DockExpansionController expansion;
    MagnificationCoordinator magnification;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panel{screenMemory};
    int dismissed = 0, changed = 0, ended = 0;
    ExpansionStateObserver observer{expansion, magnification, panel,
                                    {.onPopoverDismissed = [this] { ++dismissed; },
                                     .onExpansionChanged = [this] { ++changed; },
                                     .onTransitionEnded = [this] { ++ended; }}};
};

TEST_F(ExpansionStateObserverTest, SecondTierPausesForTheTrayAndBrieflyForTheAnimation) {
    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_TRUE(magnification.edgeZoneDisabled);
    EXPECT_TRUE(paused(Reason::Kind::fileTrayOpen));
    EXPECT_TRUE(paused(Reason::Kind::expansionAnimation));
    EXPECT_EQ(changed, 1);
    sim.exec().advance(300ms);
    EXPECT_FALSE(paused(Reason::Kind::expansionAnimation));
    EXPECT_TRUE(paused(Reason::Kind::fileTrayOpen));

    expansion.setState(DockExpansionState::expanded);
    EXPECT_FALSE(magnification.edgeZoneDisabled);
    EXPECT_FALSE(paused(Reason::Kind::fileTrayOpen));
    EXPECT_TRUE(paused(Reason::Kind::expansionAnimation));
    sim.exec().advance(299ms);
    EXPECT_TRUE(paused(Reason::Kind::expansionAnimation));
    sim.exec().advance(1ms);
    EXPECT_TRUE(magnification.pauseReasons().isEmpty());
    EXPECT_EQ(changed, 2);
}

TEST_F(ExpansionStateObserverTest, WithAnimationsOffThePauseEndsOnTheNextTurn) {
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    expansion.setState(DockExpansionState::superExpanded);
    EXPECT_TRUE(paused(Reason::Kind::expansionAnimation));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(paused(Reason::Kind::expansionAnimation));
}

TEST_F(ExpansionStateObserverTest, GestureKeepsAnEarlierPausePosition) {
    magnification.expansionPauseMousePos = QPointF(12, 34);
    expansion.setGestureActive(true);
    EXPECT_EQ(magnification.expansionPauseMousePos, QPointF(12, 34));
    EXPECT_TRUE(paused(Reason::Kind::expansionGesture));
    EXPECT_TRUE(magnification.state().isPaused());
    expansion.setGestureActive(false);
    EXPECT_FALSE(paused(Reason::Kind::expansionGesture));

    magnification.expansionPauseMousePos.reset();
    expansion.setGestureActive(true);
    EXPECT_TRUE(magnification.expansionPauseMousePos);
}

TEST_F(ExpansionStateObserverTest, OnlyTheLastPopoverGoingCallsDismissedAndOnlyATransitionEndingCallsEnded) {
    const QUuid a = expansion.beginPopover();
    const QUuid b = expansion.beginPopover();
    expansion.endPopover(a);
    EXPECT_EQ(dismissed, 0);
    expansion.endPopover(b);
    EXPECT_EQ(dismissed, 1);
    expansion.endPopover(b);
    EXPECT_EQ(dismissed, 1);

    expansion.setTransitioning(true);
    EXPECT_EQ(ended, 0);
    expansion.setTransitioning(false);
    EXPECT_EQ(ended, 1);
}

}  // namespace
