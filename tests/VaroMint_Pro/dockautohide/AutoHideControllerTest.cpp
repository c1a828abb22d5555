#include "DockAutoHideFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace varomint::test {
namespace {

using Step = std::function<void(AutoHideFixture&)>;

// One transition of the auto-hide state machine: from a state reached by `given`, the
// trigger `when`; the dock's visibility is checked `early` seconds later (when set) and
// again at `late`.
struct Transition {
    const char* name;
    Step given;
    Step when;
    std::optional<double> early;
    std::optional<bool> visibleEarly;
    double late;
    bool visibleLate;
    Step also = {};
};

void hidden(AutoHideFixture& f) { f.build(); }
void shown(AutoHideFixture& f) {
    f.build();
    f.showByPointer();
}
void resident(AutoHideFixture& f) {
    f.host.settings.enableAutoHide = false;
    f.build();
}
void refresh(AutoHideFixture& f) { f.controller->refresh(); }

const Transition kTransitions[] = {
    {"HiddenEnterZoneWithinGraceShowsAtOnce",
     [](auto& f) {
         shown(f);
         f.controller->hideDock(true);
         f.advance(0.3);  // the grace is 0.25 + 0.1 s
         ASSERT_FALSE(f.visible());
     },
     [](auto& f) { f.controller->handleProximityChange(true); }, 0.0, true, 1, true,
     [](auto& f) { EXPECT_EQ(f.host.haptics, 2); }},
    {"HiddenEnterZoneAfterGraceWaitsShowDelay",
     [](auto& f) {
         shown(f);
         f.controller->hideDock(true);
         f.advance(0.36);
     },
     [](auto& f) { f.controller->handleProximityChange(true); }, 0.19, false, 0.21, true},
    {"HiddenEnterZoneWaitsShowDelayHapticAtOnce", hidden, [](auto& f) { f.controller->handleProximityChange(true); },
     0.19, false, 0.21, true, [](auto& f) { EXPECT_EQ(f.host.haptics, 1); }},
    {"HiddenShowPendingLeaveZoneCancels",
     [](auto& f) {
         hidden(f);
         f.controller->handleProximityChange(true);
         f.advance(0.1);
     },
     [](auto& f) { f.controller->handleProximityChange(false); }, std::nullopt, std::nullopt, 1, false},
    {"ShownLeaveZoneHidesAfterHideDelay", shown, [](auto& f) { f.controller->handleProximityChange(false); }, 0.14, true,
     0.16, false},
    {"ShownLeaveZoneInUseStaysAndRechecks",
     [](auto& f) {
         shown(f);
         f.host.popoverOpen = true;
     },
     [](auto& f) { f.controller->handleProximityChange(false); }, 1.0, true, 1.1, true,
     [](auto& f) {
         f.host.popoverOpen = false;
         f.advance(0.16);
         EXPECT_FALSE(f.visible());
     }},
    {"ShownLeaveZoneUnderPointerStays",
     [](auto& f) {
         shown(f);
         f.host.pointerOverDock = true;
     },
     [](auto& f) { f.controller->handleProximityChange(false); }, 0.5, true, 1, true},
    {"ShownLeaveWindowHidesAfterHideDelay",
     [](auto& f) {
         shown(f);
         f.controller->hoverReported(true);
     },
     [](auto& f) { f.controller->hoverReported(false); }, 0.14, true, 0.16, false},
    {"ShownLeaveWindowMagnifiedHidesAtOnce",
     [](auto& f) {
         shown(f);
         f.controller->hoverReported(true);
         f.host.magnificationActive = true;
     },
     [](auto& f) { f.controller->hoverReported(false); }, 0.0, false, 1, false},
    {"ShownHidePendingEnterWindowCancels",
     [](auto& f) {
         shown(f);
         f.controller->handleProximityChange(false);
         ASSERT_TRUE(f.controller->hasPendingHide());
     },
     [](auto& f) { f.controller->hoverReported(true); }, std::nullopt, std::nullopt, 1, true},
    {"HiddenDragReachesDropTargetShowsAndOpensTray",
     [](auto& f) {
         hidden(f);
         f.host.settings.externalDropBehavior = DockExternalDropBehavior::fileTray;
         f.host.settings.enableFileTray = true;
     },
     [](auto& f) { f.controller->setDropTargeted(true); }, 0.0, true, 0.0, true,
     [](auto& f) {
         EXPECT_TRUE(f.controller->showedViaDrag());
         EXPECT_TRUE(f.host.calls.contains(QStringLiteral("expandFocusingFileTray")));
     }},
    // Coming on screen resets the drop target, which lets the dock go again unless the drag is on the dock view.
    {"ShownByDragHidesOnceOnScreen", hidden, [](auto& f) { f.controller->setDropTargeted(true); }, 0.1, true, 0.2, false},
    {"ShownByDragStaysWhileOverDockViewThenHides", hidden,
     [](auto& f) {
         f.controller->setDropTargeted(true);
         f.controller->setDockViewDropActive(true);
     },
     1.0, true, 1.0, true,
     [](auto& f) {
         f.controller->setDockViewDropActive(false);
         f.advance(0.16);
         EXPECT_FALSE(f.visible());
     }},
    {"ShownDragLeavesDropTargetHides",
     [](auto& f) {
         shown(f);
         f.controller->setDockViewDropActive(true);
         f.controller->setDropTargeted(true);
         f.controller->setDockViewDropActive(false);
     },
     [](auto& f) { f.controller->setDropTargeted(false); }, 0.14, true, 0.16, false},
    {"ShownInteractionEndedHides", shown, [](auto& f) { f.controller->handleInteractionEnded(); }, 0.14, true, 0.16,
     false},
    {"ShownNavigationEndsHides",
     [](auto& f) {
         shown(f);
         f.host.navigationActive = true;
         refresh(f);
     },
     [](auto& f) {
         f.host.navigationActive = false;
         refresh(f);
     },
     0.14, true, 0.16, false},
    {"HiddenNavigationActiveOnThisDisplayShows", hidden,
     [](auto& f) {
         f.host.navigationActive = true;
         refresh(f);
     },
     0.0, true, 1, true},
    {"HiddenNavigationOnOtherDisplayStays",
     [](auto& f) {
         hidden(f);
         f.host.activeNavigationScreen = false;
     },
     [](auto& f) {
         f.host.navigationActive = true;
         refresh(f);
     },
     std::nullopt, std::nullopt, 1, false},
    {"HiddenMissionControlShows",
     [](auto& f) {
         f.host.settings.autoHideRevealInMissionControl = true;
         hidden(f);
     },
     [](auto& f) { f.controller->setMissionControlActive(true); }, 0.0, true, 1, true},
    {"HiddenMissionControlWithoutTheSettingStays", hidden, [](auto& f) { f.controller->setMissionControlActive(true); },
     std::nullopt, std::nullopt, 1, false},
    {"HiddenMissionControlOverFullscreenStays",
     [](auto& f) {
         f.host.settings.autoHideRevealInMissionControl = true;
         f.host.fullscreen = true;
         hidden(f);
     },
     [](auto& f) { f.controller->setMissionControlActive(true); }, std::nullopt, std::nullopt, 0.0, false},
    {"ShownMissionControlEndsHides",
     [](auto& f) {
         f.host.settings.autoHideRevealInMissionControl = true;
         hidden(f);
         f.controller->setMissionControlActive(true);
         f.settle();
         ASSERT_TRUE(f.visible());
     },
     [](auto& f) { f.controller->setMissionControlActive(false); }, 0.14, true, 0.16, false},
    {"ResidentWindowStartsToOverlapHidesAfterDelay",
     [](auto& f) {
         f.host.settings.autoHideMode = DockAutoHideMode::windowOverlap;
         f.build();
         ASSERT_TRUE(f.visible());
     },
     [](auto& f) {
         f.host.overlaps = true;
         refresh(f);
     },
     0.14, true, 0.16, false, [](auto& f) { EXPECT_TRUE(f.host.dragMonitor); }},
    {"ResidentOverlapUnderPointerStays",
     [](auto& f) {
         f.host.settings.autoHideMode = DockAutoHideMode::windowOverlap;
         f.build();
         f.controller->hoverReported(true);
     },
     [](auto& f) {
         f.host.overlaps = true;
         refresh(f);
     },
     std::nullopt, std::nullopt, 1, true},
    {"ResidentAutoHideOnInAlwaysHidesAtOnce", resident,
     [](auto& f) {
         f.host.settings.enableAutoHide = true;
         refresh(f);
     },
     0.0, false, 1, false},
    {"HiddenAutoHideOffShows", hidden,
     [](auto& f) {
         f.host.settings.enableAutoHide = false;
         refresh(f);
     },
     0.0, true, 1, true, [](auto& f) { EXPECT_FALSE(f.host.dragMonitor); }},
    {"ShownHidePendingAutoHideOffStaysResident",
     [](auto& f) {
         shown(f);
         f.controller->handleProximityChange(false);
     },
     [](auto& f) {
         f.host.settings.enableAutoHide = false;
         refresh(f);
     },
     std::nullopt, std::nullopt, 1, true},
    {"ShownHandHideHides", shown,
     [](auto& f) {
         f.host.manuallyHidden = true;
         refresh(f);
     },
     0.0, false, 1, false,
     [](auto& f) {
         EXPECT_TRUE(f.host.calls.contains(QStringLiteral("clearPublishedDockFrames")));
         EXPECT_TRUE(f.host.calls.contains(QStringLiteral("hidePanel")));
         // The reveal zone and the hover of a hand-hidden dock show nothing.
         const int haptics = f.host.haptics;
         f.controller->handleProximityChange(true);
         f.controller->hoverReported(true);
         f.advance(1);
         EXPECT_FALSE(f.visible());
         EXPECT_EQ(f.host.haptics, haptics);
     }},
    {"ResidentHandHideHides", resident,
     [](auto& f) {
         f.host.manuallyHidden = true;
         refresh(f);
     },
     0.0, false, 1, false},
    {"HandHiddenHandHideOffShows",
     [](auto& f) {
         shown(f);
         f.host.manuallyHidden = true;
         refresh(f);
         f.settle();
     },
     [](auto& f) {
         f.host.manuallyHidden = false;
         f.host.publishes = 0;
         refresh(f);
     },
     0.0, true, 1, true, [](auto& f) { EXPECT_GE(f.host.publishes, 1); }},
};

class AutoHideTransitionTest : public AutoHideFixture, public ::testing::WithParamInterface<Transition> {};

TEST_P(AutoHideTransitionTest, Row) {
    const Transition& row = GetParam();
    row.given(*this);
    if (HasFatalFailure()) return;
    row.when(*this);
    double at = 0;
    if (row.early) {
        advance(*row.early);
        at = *row.early;
        EXPECT_EQ(visible(), *row.visibleEarly) << "after " << *row.early << " s";
    }
    advance(row.late - at);
    EXPECT_EQ(visible(), row.visibleLate) << "after " << row.late << " s";
    if (row.also) row.also(*this);
}

INSTANTIATE_TEST_SUITE_P(Rows, AutoHideTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AutoHideFixture, AppliesFollowsModeAndOverlapOfThisDisplay) {
    host.settings.autoHideMode = DockAutoHideMode::windowOverlap;
    build();
    EXPECT_FALSE(controller->autoHideApplies());
    EXPECT_FALSE(controller->makeAutoHideOverlay(2).has_value());
    host.overlaps = true;
    EXPECT_TRUE(controller->autoHideApplies());
    host.overlaps = false;
    host.manuallyHidden = true;
    EXPECT_FALSE(controller->autoHideApplies());
    EXPECT_TRUE(controller->shouldAutoHide());
    const auto overlay = controller->makeAutoHideOverlay(2);
    ASSERT_TRUE(overlay.has_value());
    EXPECT_TRUE(overlay->blocksReveal);
    EXPECT_DOUBLE_EQ(overlay->proximityZoneSize, 0.5);
}

TEST_F(AutoHideFixture, ShowDockOnAVisibleDockOnlyLogsAndCancelsPending) {

    build();
    showByPointer();
    controller->handleProximityChange(false);
    ASSERT_TRUE(controller->hasPendingHide());
    controller->showDock();
    EXPECT_FALSE(controller->hasPendingHide());
    EXPECT_EQ(logged().filter(QStringLiteral("[AutoHide]")).join(u'\n').toStdString(),
              "[AutoHide] showDock - screen=SCREEN-1\n"
              "[AutoHide] showDock skipped - already visible screen=SCREEN-1");
}

TEST_F(AutoHideFixture, NavigationChangeLogsItsReadings) {
    build();
    host.navigationActive = true;
    host.activeNavigationScreen = false;
    controller->refresh();
    EXPECT_EQ(logged().filter(QStringLiteral("[Nav]")).join(u'\n').toStdString(),
              "[Nav] onChange isActive - isActive=true screen=SCREEN-1 isActiveNavScreen=false "
              "isHovering=false shouldAutoHide=true isVisible=false");
}

TEST_F(AutoHideFixture, NavigationStartingUnderThePointerEndsItAtOnce) {
    build();
    showByPointer();
    controller->hoverReported(true);
    host.navigationFocus = true;
    host.navigationActive = true;
    controller->refresh();
    EXPECT_TRUE(host.calls.contains(QStringLiteral("deactivateNavigation")));
}

struct GateCase {
    double speed;
    double closedAt;
    double openAt;
};

class SlideGateTest : public AutoHideFixture, public ::testing::WithParamInterface<GateCase> {};

// Every change of visibility holds geometry reports back for the slide plus 0.08 s, then stores
// the registered frame once.
TEST_P(SlideGateTest, OpensAfterTheSlideAndStoresTheRegisteredFrame) {
    host.speed = GetParam().speed;
    build();
    host.registered = QRectF(10, 20, 300, 60);
    controller->handleProximityChange(true);
    advance(0.2);
    ASSERT_TRUE(visible());
    advance(GetParam().closedAt);
    EXPECT_TRUE(controller->isSlideGateClosed());
    EXPECT_EQ(store.frame(), QRectF());
    advance(GetParam().openAt - GetParam().closedAt);
    EXPECT_FALSE(controller->isSlideGateClosed());
    EXPECT_EQ(store.frame(), QRectF(10, 20, 300, 60));
    EXPECT_EQ(store.latest(), QRectF(10, 20, 300, 60));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlideGateTest,
                         ::testing::Values(GateCase{1, 0.32, 0.34}, GateCase{2, 0.2, 0.21}, GateCase{4, 0.07, 0.09}));

TEST_F(AutoHideFixture, ReShowGraceAndRevealSeedFollowTheSpeed) {
    host.speed = 4;
    build();
    EXPECT_NEAR(double(controller->reShowGrace().count()), 0.1e9, 10);
    controller->showDock();
    ASSERT_EQ(host.revealSeeds.size(), 1);
    EXPECT_DOUBLE_EQ(host.revealSeeds.front(), 0);
    host.speed = 2;
    EXPECT_NEAR(double(controller->reShowGrace().count()), 0.225e9, 10);
}

// The pointer left while the dock slid under it: the settle of the slide treats it as an exit.
TEST_F(AutoHideFixture, SettleReconcilesAHoverThatEndedDuringTheSlide) {
    build();
    controller->handleProximityChange(true);
    advance(0.2);
    controller->hoverReported(true);
    host.pointerOverDock = false;
    ASSERT_TRUE(controller->hoverState());
    advance(0.4);
    EXPECT_FALSE(controller->hoverState());
    EXPECT_FALSE(host.dockHovered);
    advance(0.16);
    EXPECT_FALSE(visible());
}

TEST_F(AutoHideFixture, HideCleansUpAndPausesMagnification) {
    build();
    showByPointer();
    host.calls.clear();
    controller->hideDock(false);
    EXPECT_FALSE(visible());
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("clearDockSelection"), QStringLiteral("resetExpansion"),
                                       QStringLiteral("resetFileTraySelection")}));
    EXPECT_EQ(host.pauseDepth, 1);
}

// Work items hold their owner weakly: a container gone with a show, hide, settle or dwell pending
// leaves nothing behind that runs.
TEST_F(AutoHideFixture, PendingWorkDiesWithItsOwner) {
    build();
    controller->handleProximityChange(true);
    host.fullscreen = true;
    controller->refresh();
    host.pointer = QPointF(500, 0);
    host.sensor()->onEdgeEntered();
    ASSERT_TRUE(controller->hasPendingShow());
    ASSERT_TRUE(fullscreen->hasPendingEdgeDwell());
    const int sensors = host.liveSensors;
    fullscreen.reset();
    controller.reset();
    EXPECT_EQ(host.liveSensors, sensors - 1);
    const int haptics = host.haptics;
    advance(2);
    EXPECT_TRUE(sim.exec().isIdle());
    EXPECT_EQ(host.haptics, haptics);
}

}  // namespace
}  // namespace varomint::test
