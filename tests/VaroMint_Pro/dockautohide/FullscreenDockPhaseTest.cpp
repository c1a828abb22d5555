#include "DockAutoHideFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace varomint::test {
namespace {

using Step = std::function<void(AutoHideFixture&)>;

const QPointF kOnEdge(500, 0);
const QPointF kAboveEdge(500, 300);

// One row of the phase table: from a phase reached by `given`, the trigger `when`; the phase
// after it and the last phase line written (empty: none since `given`).
struct PhaseRow {
    const char* name;
    Step given;
    Step when;
    FullscreenDockPhase phase;
    const char* logLine;
    Step also = {};
};

void none(AutoHideFixture& f) { f.build(); }
void presenceGained(AutoHideFixture& f) {
    f.host.fullscreen = true;
    f.controller->refresh();
}
void presenceLost(AutoHideFixture& f) {
    f.host.fullscreen = false;
    f.controller->refresh();
}
void dismissing(AutoHideFixture& f) {
    none(f);
    presenceGained(f);
}
void hidden(AutoHideFixture& f) {
    dismissing(f);
    f.advance(1);
}
void touchEdge(AutoHideFixture& f) {
    ASSERT_NE(f.host.sensor(), nullptr);
    f.host.sensor()->onEdgeEntered();
}
void revealed(AutoHideFixture& f) {
    hidden(f);
    f.host.pointer = kOnEdge;
    touchEdge(f);
    f.advance(1);
    ASSERT_EQ(f.fullscreen->phase(), FullscreenDockPhase::revealed);
}
void noAutoHide(AutoHideFixture& f) { f.host.settings.enableAutoHide = false; }

const PhaseRow kPhaseRows[] = {
    {"NonePresenceGainedDismisses", none, presenceGained, FullscreenDockPhase::dismissing,
     "[FullscreenDock] none \u2192 dismissing - presenceGainedSlide screen=SCREEN-1 fadeHidden=false parked=false "
     "pauseHeld=false gen=0",
     [](auto& f) {
         ASSERT_NE(f.host.sensor(), nullptr);
         EXPECT_TRUE(f.host.sensor()->front);
         EXPECT_TRUE(f.visible());  // auto-hide forced visible; the parked slide hides it
         EXPECT_TRUE(f.host.parked);
         EXPECT_EQ(f.host.slides, QStringList{QStringLiteral("slide")});
         EXPECT_TRUE(f.fullscreen->isSlidePauseHeld());
     }},
    {"DismissingSettlesUnderPresence", dismissing, [](auto& f) { f.advance(0.26); }, FullscreenDockPhase::hidden,
     "[FullscreenDock] dismissing \u2192 hidden - dismissSlideSettled screen=SCREEN-1 fadeHidden=true parked=true "
     "pauseHeld=true gen=1",
     [](auto& f) { EXPECT_EQ(f.host.contentAlpha, 0); }},
    {"DismissingSettlesWithPresenceGone",
     [](auto& f) {
         dismissing(f);
         presenceLost(f);
         ASSERT_EQ(f.fullscreen->phase(), FullscreenDockPhase::dismissing);
     },
     [](auto& f) { f.advance(0.26); }, FullscreenDockPhase::none,
     "[FullscreenDock] dismissing \u2192 none - dismissSlideSettled screen=SCREEN-1 fadeHidden=true parked=true "
     "pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_FALSE(f.host.parked);
         EXPECT_EQ(f.host.slides.last(), QStringLiteral("jump"));
         EXPECT_FALSE(f.fullscreen->isSlidePauseHeld());
         // The next turn re-applies auto-hide and shows the content.
         EXPECT_FALSE(f.visible());
         EXPECT_EQ(f.host.contentAlpha, 1);
     }},
    {"HiddenEdgeDwellReveals", [](auto& f) {
         hidden(f);
         f.host.pointer = kOnEdge;
     },
     [](auto& f) {
         touchEdge(f);
         f.advance(0.19);
         EXPECT_EQ(f.fullscreen->phase(), FullscreenDockPhase::hidden);
         f.advance(0.02);
     },
     FullscreenDockPhase::revealed,
     "[FullscreenDock] hidden \u2192 revealed - beginReveal screen=SCREEN-1 fadeHidden=true parked=true pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_EQ(f.host.haptics, 1);
         EXPECT_EQ(f.host.contentAlpha, 1);
         EXPECT_FALSE(f.host.parked);
         EXPECT_FALSE(f.fullscreen->isSlidePauseHeld());
     }},
    {"HiddenEdgeLeftBeforeTheDelay", [](auto& f) {
         hidden(f);
         f.host.pointer = kOnEdge;
     },
     [](auto& f) {
         touchEdge(f);
         f.advance(0.1);
         f.host.sensor()->onEdgeExited();
         f.advance(1);
     },
     FullscreenDockPhase::hidden, ""},
    {"HiddenDwellEndsOffTheStrip", [](auto& f) {
         hidden(f);
         f.host.pointer = kAboveEdge;
     },
     [](auto& f) {
         touchEdge(f);
         f.advance(1);
     },
     FullscreenDockPhase::hidden, ""},
    // The reveal takes over the slide; the dismissal's completion finds a newer generation.
    {"DismissingEdgeDwellReverses", [](auto& f) {
         f.host.settings.autoHideShowDelay = 0.1;  // the dwell ends while the dismissal still runs
         dismissing(f);
         f.advance(0.05);
         f.host.pointer = kOnEdge;
     },
     [](auto& f) {
         touchEdge(f);
         f.advance(1);
     },
     FullscreenDockPhase::revealed,
     "[FullscreenDock] dismissing \u2192 revealed - beginReveal screen=SCREEN-1 fadeHidden=false parked=true "
     "pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_EQ(f.fullscreen->slideGeneration(), 2);
         EXPECT_EQ(f.host.contentAlpha, 1);
     }},
    {"RevealedSlideCompletes", revealed, [](auto& f) { f.fullscreen->finishRevealSlide(f.fullscreen->slideGeneration()); },
     FullscreenDockPhase::revealed, "", [](auto& f) { EXPECT_FALSE(f.fullscreen->isSlidePauseHeld()); }},
    {"RevealedPointerLeavesDismisses",
     [](auto& f) {
         revealed(f);
         f.controller->hoverReported(true);
     },
     [](auto& f) {
         f.controller->hoverReported(false);
         f.advance(0.14);
         EXPECT_EQ(f.fullscreen->phase(), FullscreenDockPhase::revealed);
         f.advance(0.02);
     },
     FullscreenDockPhase::dismissing,
     "[FullscreenDock] revealed \u2192 dismissing - dismissReveal screen=SCREEN-1 fadeHidden=false parked=false "
     "pauseHeld=false gen=2"},
    {"RevealedPointerLeavesSoonAfterExpansionWaits",
     [](auto& f) {
         revealed(f);
         f.controller->hoverReported(true);
         f.host.lastActivation = f.sim.clock().uptime() - seconds(0.1);
     },
     [](auto& f) {
         f.controller->hoverReported(false);
         f.advance(0.59);
         EXPECT_EQ(f.fullscreen->phase(), FullscreenDockPhase::revealed);
         f.advance(0.02);
     },
     FullscreenDockPhase::dismissing, nullptr},
    {"RevealedPopoverOpenStays",
     [](auto& f) {
         revealed(f);
         f.controller->hoverReported(true);
         f.host.popoverOpen = true;
     },
     [](auto& f) {
         f.controller->hoverReported(false);
         f.advance(2);
     },
     FullscreenDockPhase::revealed, ""},
    {"HiddenPresenceLostRehides", hidden, presenceLost, FullscreenDockPhase::none,
     "[FullscreenDock] hidden \u2192 none - presenceLost screen=SCREEN-1 fadeHidden=true parked=true pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_EQ(f.host.sensor(), nullptr);
         EXPECT_FALSE(f.host.parked);
         EXPECT_EQ(f.host.slides.last(), QStringLiteral("jump"));
         EXPECT_FALSE(f.visible());
         EXPECT_EQ(f.host.contentAlpha, 1);
         EXPECT_FALSE(f.fullscreen->isSlidePauseHeld());
     }},
    {"HiddenPresenceLostWithoutAutoHideSlidesBack",
     [](auto& f) {
         noAutoHide(f);
         hidden(f);
     },
     presenceLost, FullscreenDockPhase::none,
     "[FullscreenDock] hidden \u2192 none - presenceLost screen=SCREEN-1 fadeHidden=true parked=true pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_FALSE(f.host.parked);
         EXPECT_EQ(f.host.slides.last(), QStringLiteral("slide"));
         EXPECT_TRUE(f.visible());
         EXPECT_EQ(f.fullscreen->slideGeneration(), 2);
     }},
    {"RevealedPresenceLost", revealed, presenceLost, FullscreenDockPhase::none,
     "[FullscreenDock] revealed \u2192 none - presenceLost screen=SCREEN-1 fadeHidden=false parked=false pauseHeld=false "
     "gen=2",
     [](auto& f) { EXPECT_FALSE(f.visible()); }},
    {"DismissingPresenceLostRehideLetsTheSlideSettle", dismissing, presenceLost, FullscreenDockPhase::dismissing, "",
     [](auto& f) { EXPECT_EQ(f.host.sensor(), nullptr); }},
    {"DismissingPresenceLostWithoutRehideRetargets",
     [](auto& f) {
         dismissing(f);
         f.host.pointerOverDock = true;
     },
     presenceLost, FullscreenDockPhase::none,
     "[FullscreenDock] dismissing \u2192 none - presenceLostRetarget screen=SCREEN-1 fadeHidden=false parked=true "
     "pauseHeld=true gen=1",
     [](auto& f) {
         EXPECT_FALSE(f.host.parked);
         EXPECT_EQ(f.host.slides.last(), QStringLiteral("slide"));
         f.advance(1);  // the dismissal's completion is stale
         EXPECT_EQ(f.fullscreen->phase(), FullscreenDockPhase::none);
         EXPECT_EQ(f.host.contentAlpha, 1);
     }},
    {"NonePresenceLostRemovesTheSensor",
     [](auto& f) {
         none(f);
         f.fullscreen->installFullscreenEdgeSensor();
     },
     [](auto& f) { f.fullscreen->handleFullscreenPresenceLost(); }, FullscreenDockPhase::none, "",
     [](auto& f) {
         EXPECT_EQ(f.host.liveSensors, 0);
         EXPECT_FALSE(f.visible());
     }},
    {"AnyWindowRebindUnderPresenceParks", revealed, [](auto& f) { f.fullscreen->handleWindowRebind(); },
     FullscreenDockPhase::hidden,
     "[FullscreenDock] revealed \u2192 hidden - windowRebind screen=SCREEN-1 fadeHidden=false parked=false pauseHeld=false "
     "gen=2",
     [](auto& f) {
         EXPECT_TRUE(f.host.parked);
         EXPECT_EQ(f.host.slides.last(), QStringLiteral("jump"));
         EXPECT_TRUE(f.fullscreen->isSlidePauseHeld());
         EXPECT_EQ(f.host.contentAlpha, 0);
     }},
};

class FullscreenPhaseTransitionTest : public AutoHideFixture, public ::testing::WithParamInterface<PhaseRow> {};

TEST_P(FullscreenPhaseTransitionTest, Row) {
    const PhaseRow& row = GetParam();
    row.given(*this);
    if (HasFatalFailure()) return;
    const qsizetype before = logged().filter(QStringLiteral("[FullscreenDock]")).size();
    row.when(*this);
    if (HasFatalFailure()) return;
    sim.exec().runUntilIdle();
    EXPECT_EQ(fullscreen->phase(), row.phase);
    const QStringList lines = logged().filter(QStringLiteral("[FullscreenDock]")).mid(before);
    if (row.logLine) {
        const QString expected = QString::fromUtf8(row.logLine);
        if (expected.isEmpty())
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(lines.value(0).toStdString(), expected.toStdString());
    }
    if (row.also) row.also(*this);
}

INSTANTIATE_TEST_SUITE_P(Rows, FullscreenPhaseTransitionTest, ::testing::ValuesIn(kPhaseRows),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Dismiss, reveal and dismiss again within one slide: the first dismissal's completion comes
// while a dismissal runs, but not its own.
TEST_F(AutoHideFixture, AStaleDismissCompletionLeavesANewerDismissalRunning) {
    host.settings.autoHideShowDelay = 0.02;
    dismissing(*this);
    advance(0.01);
    host.pointer = kOnEdge;
    touchEdge(*this);
    advance(0.03);
    ASSERT_EQ(fullscreen->phase(), FullscreenDockPhase::revealed);
    controller->hideDock(true);
    ASSERT_EQ(fullscreen->phase(), FullscreenDockPhase::dismissing);
    advance(0.22);  // past the first dismissal's end
    EXPECT_EQ(fullscreen->phase(), FullscreenDockPhase::dismissing);
    EXPECT_EQ(host.contentAlpha, 1);
    advance(0.04);
    EXPECT_EQ(fullscreen->phase(), FullscreenDockPhase::hidden);
}

TEST_F(AutoHideFixture, EdgeSensorCoversTheDockEdgeOfTheFullFrame) {
    build();
    presenceGained(*this);
    EXPECT_EQ(host.sensorStrip, QRectF(0, -2, 1920, 4));
    host.settings.displayDockPositionMapping.insert(QStringLiteral("SCREEN-1"), DockPosition::right);
    EXPECT_EQ(fullscreen->edgeStrip(), QRectF(1918, 0, 4, 1080));
}

TEST_F(AutoHideFixture, NoDwellWhileHandHiddenOrRevealed) {
    hidden(*this);
    host.pointer = kOnEdge;
    host.manuallyHidden = true;
    touchEdge(*this);
    EXPECT_FALSE(fullscreen->hasPendingEdgeDwell());
    host.manuallyHidden = false;
    touchEdge(*this);
    advance(1);
    ASSERT_EQ(fullscreen->phase(), FullscreenDockPhase::revealed);
    touchEdge(*this);
    EXPECT_FALSE(fullscreen->hasPendingEdgeDwell());
}

TEST_F(AutoHideFixture, WithoutAContentViewTheFadeKeepsItsFlag) {
    build();
    host.hasContentView = false;
    fullscreen->setFullscreenContentHidden(true);
    EXPECT_FALSE(fullscreen->isContentHidden());
    EXPECT_EQ(host.contentAlpha, 1);
}

TEST_F(AutoHideFixture, TeardownRemovesTheSensorAndReleasesThePause) {
    dismissing(*this);
    ASSERT_EQ(host.pauseDepth, 1);
    fullscreen->teardown();
    EXPECT_EQ(host.liveSensors, 0);
    EXPECT_EQ(host.pauseDepth, 0);
    EXPECT_FALSE(fullscreen->isSlidePauseHeld());
}

// At a speed that skips animation the slides jump, but the gate stays closed for the full slide.
TEST_F(AutoHideFixture, SkippingSpeedJumpsButHoldsTheGate) {
    host.speed = 4;
    noAutoHide(*this);  // no change of visibility, whose own gate would follow the speed
    dismissing(*this);
    EXPECT_EQ(host.slides, QStringList{QStringLiteral("jump")});
    sim.exec().runUntilIdle();
    EXPECT_EQ(fullscreen->phase(), FullscreenDockPhase::hidden);
    advance(0.32);
    EXPECT_TRUE(controller->isSlideGateClosed());
    advance(0.02);
    EXPECT_FALSE(controller->isSlideGateClosed());
}

}  // namespace
}  // namespace varomint::test
