#include "PresenceFixture.h"

#include "VaroMint_Pro/dock/window/presence/FullscreenPresenceReader.h"
#include "VaroMint_Pro/dock/window/presence/MissionControlPresenceReader.h"
#include "support/WindowLibraryOnFirstUse.h"

namespace presence_test {
namespace {

using varomint::FullscreenPresenceReader;
using varomint::MissionControlPresenceReader;

const QRectF kMainDisplay{0, 0, 1440, 900};
const QRectF kFarAway{-9000, -9000, 1000, 640};

// A dock container's readers: the full-screen one per display, one for Mission Control.
class PresenceMonitorTest : public PresenceTest {
protected:
    void appearReaders(bool hideInFullscreen = true) {
        for (int display : {0, 1}) {
            readers.push_back(std::make_unique<FullscreenPresenceReader>(
                *presence, key(display), hideInFullscreen, true,
                [this, display](bool value) { isFullscreen[display] = value; }));
            readers.back()->appear();
        }
    }
    void hideInFullscreen(bool on) {
        for (const auto& reader : readers) reader->setHideInFullscreen(on);
    }
    QMap<QString, Reason> reasons() const { return presence->fullscreenReasons(); }
    // Lets everything else of the desk settle, then nothing may be left to run.
    void expectIdle(const char* when) {
        advance(10s);
        EXPECT_TRUE(sim.exec().isIdle()) << when << ": " << sim.exec().pendingCount() << " pending";
    }

    std::vector<std::unique_ptr<FullscreenPresenceReader>> readers;
    bool isFullscreen[2] = {false, false};
};

TEST_F(PresenceMonitorTest, AFullScreenSpaceKeepsOnlyItsDisplaysDockOff) {
    makeMonitors();
    appearReaders();
    ASSERT_TRUE(sim.desktop().switchToSpace(11));
    presence->recompute();
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(1), Reason::fullscreenSpace}}));
    EXPECT_EQ(presence->fullscreenDisplays(), QSet<QString>{key(1)});
    EXPECT_FALSE(isFullscreen[0]);
    EXPECT_TRUE(isFullscreen[1]);

    // A covering window on the main display does not outrank the other's full-screen space.
    openMailWindow(kMainDisplay);
    presence->recompute();
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}, {key(1), Reason::fullscreenSpace}}));
    EXPECT_TRUE(isFullscreen[0]);
}

TEST_F(PresenceMonitorTest, ACoveringWindowIsOpaqueAndFillsTheDisplay) {
    makeMonitors();
    appearReaders();
    struct Case {
        const char* what;
        QRectF frame;
        double alpha;
        bool maximizedWindows;
        bool avoidDockOverlap;
        bool covers;
    };
    const QRectF belowMenuBar(0, 24, 1440, 876);
    const Case cases[] = {
        {"display-sized", kMainDisplay, 1.0, true, false, true},
        {"a point short on every side", kMainDisplay.adjusted(1, 1, -1, -1), 1.0, true, false, true},
        {"two points short on every side", kMainDisplay.adjusted(2, 2, -2, -2), 1.0, true, false, false},
        {"alpha 0.85", kMainDisplay, 0.85, true, false, false},
        {"alpha 0.9", kMainDisplay, 0.9, true, false, true},
        {"maximized below the menu bar", belowMenuBar, 1.0, true, false, true},
        {"maximized, maximized windows off", belowMenuBar, 1.0, false, false, false},
        {"maximized, avoiding the dock", belowMenuBar, 1.0, true, true, false},
        {"leaves a strip for a dock", QRectF(0, 24, 1440, 800), 1.0, true, false, false},
    };
    for (const Case& c : cases) {
        set(K::hideInFullscreenMaximizedWindows(), c.maximizedWindows);
        set(K::avoidDockOverlap(), c.avoidDockOverlap);
        const quint32 window = openMailWindow(c.frame, c.alpha);
        presence->recompute();
        // The program's own display-sized window never counts.
        const QMap<QString, Reason> expected =
            c.covers ? QMap<QString, Reason>{{key(0), Reason::coveringWindow}} : QMap<QString, Reason>{};
        EXPECT_EQ(reasons(), expected) << c.what;
        sim.desktop().closeWindow(window);
    }
}

TEST_F(PresenceMonitorTest, WithHideInFullscreenOffOnlyARequestedShowDesktopHides) {
    makeMonitors();
    appearReaders(false);
    ASSERT_TRUE(sim.desktop().switchToSpace(11));
    const quint32 covering = openMailWindow(kMainDisplay);
    presence->recompute();
    EXPECT_TRUE(reasons().isEmpty());

    sim.desktop().setWindowFrame(kInbox, kFarAway);
    sim.desktop().setWindowFrame(covering, kFarAway);
    presence->noteShowDesktopRequested();
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::showDesktop}, {key(1), Reason::showDesktop}}));

    // With it on, the display in a full-screen space keeps that reason.
    hideInFullscreen(true);
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::showDesktop}, {key(1), Reason::fullscreenSpace}}));
}

TEST_F(PresenceMonitorTest, AShowDesktopIsFollowedUntilTheWindowsComeBack) {
    makeMonitors();
    appearReaders();

    // Windows moved away without a request are not a show desktop.
    sim.desktop().setWindowFrame(kInbox, kFarAway);
    presence->recompute();
    EXPECT_TRUE(reasons().isEmpty());
    sim.desktop().setWindowFrame(kInbox, QRectF(200, 120, 1000, 640));

    presence->noteShowDesktopRequested();
    EXPECT_TRUE(presence->exposeBurstActive());
    advance(290ms);
    EXPECT_TRUE(reasons().isEmpty());
    // The system slides the windows away; the next burst poll (every 0.06 s) sees it.
    sim.desktop().setWindowFrame(kInbox, kFarAway);
    advance(9ms);
    EXPECT_TRUE(reasons().isEmpty());
    advance(1ms);
    EXPECT_EQ(presence->fullscreenDisplays(), (QSet<QString>{key(0), key(1)}));
    EXPECT_TRUE(isFullscreen[0] && isFullscreen[1]);

    // After the burst the watch re-polls every 0.5 s; the request is followed until then.
    advance(3s);
    EXPECT_FALSE(presence->exposeBurstActive());
    EXPECT_TRUE(presence->showDesktopRequested());
    sim.desktop().setWindowFrame(kInbox, QRectF(200, 120, 1000, 640));
    advance(500ms);
    EXPECT_TRUE(reasons().isEmpty());
    EXPECT_FALSE(presence->showDesktopRequested());
    EXPECT_FALSE(isFullscreen[0] || isFullscreen[1]);

    // Nothing polls any more: moving the windows away again is not seen.
    hideInFullscreen(false);
    expectIdle("after the show desktop");
}

TEST_F(PresenceMonitorTest, AWindowWithoutAnAreaDoesNotHideAShowDesktop) {
    makeMonitors();
    appearReaders();
    openMailWindow(QRectF(300, 300, 0, 0));  // a helper window
    presence->noteShowDesktopRequested();
    sim.desktop().setWindowFrame(kInbox, kFarAway);
    advance(60ms);
    EXPECT_EQ(presence->fullscreenDisplays(), (QSet<QString>{key(0), key(1)}));
}

TEST_F(PresenceMonitorTest, AShowDesktopNeedsAWindowToLeave) {
    makeMonitors();
    appearReaders();
    sim.desktop().closeWindow(kInbox);
    presence->noteShowDesktopRequested();
    advance(1440ms);
    EXPECT_FALSE(presence->exposeBurstActive());
    EXPECT_TRUE(reasons().isEmpty());
    EXPECT_FALSE(presence->showDesktopRequested()) << "the burst's last recompute gives up";
}

TEST_F(PresenceMonitorTest, MissionControlBurstsThenWatchesUntilItCloses) {
    makeMonitors();
    appearReaders();
    bool missionControl = false;
    MissionControlPresenceReader reader(*presence, false, [&](bool active) { missionControl = active; });
    reader.appear();
    openMailWindow(kMainDisplay);
    presence->recompute();
    ASSERT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));

    // The notification starts a burst whose first poll runs at once.
    const quint32 missionControlWindow = showMissionControlWindow();
    sim.desktop().missionControl();
    settle();
    EXPECT_TRUE(presence->exposeBurstActive());
    EXPECT_TRUE(missionControl);
    EXPECT_TRUE(reasons().isEmpty()) << "every dock comes back during Mission Control";

    // A second notification 0.5 s later restarts the burst: it ends 1.44 s after that one.
    advance(500ms);
    sim.desktop().missionControl();
    settle();
    advance(1439ms);
    EXPECT_TRUE(presence->exposeBurstActive());
    advance(1ms);
    EXPECT_FALSE(presence->exposeBurstActive());

    // The watch sees Mission Control close at its next poll, 0.5 s at the latest.
    sim.desktop().closeWindow(missionControlWindow);
    advance(500ms);
    EXPECT_FALSE(missionControl);
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));
}

TEST_F(PresenceMonitorTest, ASpaceSwitchHoldsACoveringWindowFor700ms) {
    makeMonitors();
    appearReaders();
    const quint32 window = openMailWindow(kMainDisplay);
    presence->recompute();
    ASSERT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));

    presence->handleProcessEvent({quellarix::ProcessEvent::SpaceChanged{}});
    sim.desktop().closeWindow(window);
    advance(400ms);
    presence->recompute();
    EXPECT_EQ(reasons().value(key(0)), Reason::coveringWindow);
    // A second switch restarts the 0.7 s.
    presence->handleProcessEvent({quellarix::ProcessEvent::SpaceChanged{}});
    advance(699ms);
    presence->recompute();
    EXPECT_TRUE(presence->inSpaceTransition());
    EXPECT_EQ(reasons().value(key(0), Reason::showDesktop), Reason::coveringWindow);
    advance(1ms);
    EXPECT_FALSE(presence->inSpaceTransition());
    EXPECT_TRUE(reasons().isEmpty());
}

TEST_F(PresenceMonitorTest, QualifyingEventsAreDebouncedOrThrottled) {
    makeMonitors();
    appearReaders();
    const QRectF covering = kMainDisplay;
    const auto appeared = [&] {
        quellarix::CapturedWindow window;
        window.bounds = covering;
        presence->handleWindowEvent({quellarix::WindowEvent::WindowAppeared{window}});
    };

    // Intellihide off: one recompute 0.25 s after the last event.
    const quint32 first = openMailWindow(covering);
    appeared();
    advance(100ms);
    appeared();
    advance(100ms);
    appeared();
    advance(249ms);
    EXPECT_TRUE(reasons().isEmpty());
    advance(1ms);
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));

    // A small window's event does not even schedule one while nothing is hidden.
    sim.desktop().closeWindow(first);
    presence->recompute();
    ASSERT_TRUE(reasons().isEmpty());
    quellarix::CapturedWindow small;
    small.bounds = QRectF(10, 10, 200, 200);
    const quint32 second = openMailWindow(covering);
    presence->handleWindowEvent({quellarix::WindowEvent::WindowAppeared{small}});
    presence->handleWindowEvent({quellarix::WindowEvent::WindowDisappeared{kInbox}});
    advance(1s);
    EXPECT_TRUE(reasons().isEmpty());

    // Intellihide on: one recompute 0.08 s after the first event, the later ones absorbed.
    intellihideOn();
    advance(1s);
    ASSERT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));
    sim.desktop().closeWindow(second);
    appeared();
    advance(50ms);
    appeared();
    advance(29ms);
    EXPECT_FALSE(reasons().isEmpty());
    advance(1ms);
    EXPECT_TRUE(reasons().isEmpty());
    openMailWindow(covering);
    advance(1s);
    EXPECT_TRUE(reasons().isEmpty()) << "the second event was absorbed";
}

TEST_F(PresenceMonitorTest, FollowsEventsOnlyWhileSomethingNeedsThem) {
    makeMonitors();
    EXPECT_FALSE(presence->hasEventSubscriptions());
    appearReaders();
    EXPECT_TRUE(presence->hasEventSubscriptions());
    hideInFullscreen(false);
    EXPECT_FALSE(presence->hasEventSubscriptions());

    intellihideOn();
    EXPECT_TRUE(presence->hasEventSubscriptions());
    // The library's space change reaches the monitor while it listens...
    ASSERT_TRUE(sim.desktop().switchToSpace(3));
    settle();
    EXPECT_TRUE(presence->inSpaceTransition());

    // ...and switching off ends the transition and stops listening.
    set(K::enableAutoHide(), false);
    settle();
    EXPECT_FALSE(presence->hasEventSubscriptions());
    EXPECT_FALSE(presence->inSpaceTransition());
    ASSERT_TRUE(sim.desktop().switchToSpace(1));
    settle();
    EXPECT_FALSE(presence->inSpaceTransition());
    expectIdle("with nothing asking");
}

TEST_F(PresenceMonitorTest, TheLibrarysWindowEventsBringARecompute) {
    makeMonitors();
    appearReaders();
    windowLibrary().startTracking();
    advance(3s);
    ASSERT_TRUE(reasons().isEmpty());

    // A window that fills the display is worth a look, 0.25 s after the library reports it.
    const quint32 window = openMailWindow(kMainDisplay);
    advance(1s);
    EXPECT_EQ(reasons(), (QMap<QString, Reason>{{key(0), Reason::coveringWindow}}));
    sim.desktop().closeWindow(window);
    advance(1s);
    EXPECT_TRUE(reasons().isEmpty());
    windowLibrary().stopTracking();
}

TEST_F(PresenceMonitorTest, NothingIsScannedWhenNothingAsks) {
    makeMonitors();
    appearReaders(false);
    showMissionControlWindow();
    sim.desktop().missionControl();
    settle();
    EXPECT_FALSE(presence->exposeBurstActive()) << "no burst for nobody";
    presence->recompute();
    EXPECT_FALSE(presence->missionControlActive()) << "no scan for nobody";
    expectIdle("with nothing asking");

    // A container that reveals its hidden dock during Mission Control makes it look.
    bool missionControl = false;
    MissionControlPresenceReader reader(*presence, true, [&](bool active) { missionControl = active; });
    reader.appear();
    EXPECT_TRUE(missionControl);
    EXPECT_FALSE(presence->hasEventSubscriptions());
}

TEST_F(PresenceMonitorTest, IntellihideIsFedPerDisplay) {
    intellihideOn();
    makeMonitors();
    appearReaders(false);
    intellihide->updateDockFrame(key(0), QRectF(0, 0, 1440, 58));
    intellihide->updateDockFrame(key(1), QRectF(1440, 0, 1920, 58));
    advance(80ms);
    // Mail's window ends above the main display's strip (window-server y 842).
    EXPECT_EQ(intellihide->overlapByScreen(), (QMap<QString, bool>{{key(0), false}, {key(1), false}}));

    // Dragged down into the main strip: only the main display's dock is overlapped.
    sim.desktop().setWindowFrame(kInbox, QRectF(200, 300, 1000, 600));
    presence->scheduleRecompute();
    advance(80ms);
    EXPECT_EQ(intellihide->overlapByScreen(), (QMap<QString, bool>{{key(0), true}, {key(1), false}}));

    // Across both strips; a nearly transparent window and the program's own are not given.
    sim.desktop().setWindowFrame(kInbox, QRectF(200, 120, 1000, 640));
    openMailWindow(QRectF(1200, 800, 600, 100), 0.1);
    presence->scheduleRecompute();
    advance(80ms);
    EXPECT_EQ(intellihide->overlapByScreen(), (QMap<QString, bool>{{key(0), false}, {key(1), false}}));
    openMailWindow(QRectF(1200, 800, 600, 100));
    presence->scheduleRecompute();
    advance(80ms);
    EXPECT_EQ(intellihide->overlapByScreen(), (QMap<QString, bool>{{key(0), true}, {key(1), true}}));
}

}  // namespace
}  // namespace presence_test
