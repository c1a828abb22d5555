#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauseHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationPauses.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace varomint;
using namespace std::chrono_literals;
using Kind = MagnificationPauseReason::Kind;

namespace {

// Records what the pauses ask of the coordinator.
struct RecordingHost : MagnificationPauseHost {
    bool paused = false;
    std::vector<std::string> calls;
    void publishPaused(bool p) override { paused = p; }
    void markPaused() override { calls.push_back("markPaused"); }
    void resetPointerTracking() override { calls.push_back("reset"); }
    void easeToRest() override { calls.push_back("ease"); }
    void runOwedRecompute() override { calls.push_back("recompute"); }
    void restartPointerInput() override { calls.push_back("restart"); }
    void releaseLiveHold() override { calls.push_back("releaseHold"); }
    void feedCurrentPointer(bool recordOnly) override { calls.push_back(recordOnly ? "record" : "feed"); }
    void clearNearestSlot() override { calls.push_back("clearNearest"); }
    void forgetContentPosition() override { calls.push_back("forget"); }
    int count(const std::string& call) const { return int(std::ranges::count(calls, call)); }
};

struct PausesFixture : ::testing::Test {
    platform::test::SimScope sim;
    RecordingHost host;
    MagnificationPauses pauses{host};

    void speed(double s) { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), s); }
};

TEST_F(PausesFixture, AReasonPausesAndOnlyTheLastResumeRestartsThePointer) {
    pauses.pause(MagnificationPauseReason::of(Kind::dragReorder));
    EXPECT_TRUE(host.paused);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"reset", "ease"}));
    pauses.pause(MagnificationPauseReason::of(Kind::fileTrayOpen));
    host.calls.clear();

    pauses.resume(MagnificationPauseReason::of(Kind::dragReorder));
    EXPECT_TRUE(host.paused);
    EXPECT_TRUE(host.calls.empty());

    pauses.resume(MagnificationPauseReason::of(Kind::fileTrayOpen));
    EXPECT_FALSE(host.paused);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"recompute", "restart", "reset", "record"}));

    // Resuming what is not held still re-checks and re-notes the pointer.
    host.calls.clear();
    pauses.resume(MagnificationPauseReason::of(Kind::dragReorder));
    EXPECT_EQ(host.count("record"), 1);
}

TEST_F(PausesFixture, StructuralSlideLastsItsScaledDurationAndCountsFromTheLastStart) {
    struct Case {
        double speed;
        std::chrono::milliseconds before;
        std::chrono::milliseconds after;
    };
    bool resumedFirst = false;  // outlives the loop: the callback stays installed
    pauses.onStructuralSlideEnded = [&] { resumedFirst = !pauses.isPaused(); };
    for (const Case& c : {Case{2, 224ms, 226ms}, Case{3.99, 0ms, 1ms}, Case{1, 449ms, 451ms}}) {
        speed(c.speed);
        resumedFirst = false;
        pauses.beginStructuralSlide(0.45);
        EXPECT_TRUE(pauses.isStructuralSlideActive()) << c.speed;  // ends on a later turn at the soonest
        if (c.before > 0ms) sim.exec().advance(c.before);
        EXPECT_TRUE(pauses.isStructuralSlideActive()) << c.speed;
        sim.exec().advance(c.after - c.before);
        EXPECT_FALSE(pauses.isStructuralSlideActive()) << c.speed;
        EXPECT_TRUE(resumedFirst);
    }
    speed(1);
    pauses.beginStructuralSlide(0.45);
    sim.exec().advance(200ms);
    pauses.beginStructuralSlide(0.45);
    sim.exec().advance(449ms);
    EXPECT_TRUE(pauses.holds(Kind::structuralSlide));
    sim.exec().advance(2ms);
    EXPECT_FALSE(pauses.isPaused());
}

TEST_F(PausesFixture, AFileDragAcrossTargetsPausesOnceAndEndsAfterLeavingTheLast) {
    pauses.beginFileDrag();  // A
    pauses.beginFileDrag();  // B
    pauses.endFileDrag();    // leave A
    sim.exec().advance(200ms);
    EXPECT_TRUE(pauses.holds(Kind::fileDrag));
    pauses.endFileDrag();  // leave B
    sim.exec().advance(100ms);
    pauses.beginFileDrag();  // C within the delay
    sim.exec().advance(500ms);
    EXPECT_TRUE(pauses.holds(Kind::fileDrag));
    pauses.endFileDrag();
    sim.exec().advance(149ms);
    EXPECT_TRUE(pauses.holds(Kind::fileDrag));
    sim.exec().advance(2ms);
    EXPECT_FALSE(pauses.isPaused());
    EXPECT_EQ(host.count("ease"), 1);  // one pause for the whole drag

    pauses.beginFileDrag();
    pauses.cancelFileDrag();  // a drop resumes at once
    EXPECT_FALSE(pauses.isPaused());
    pauses.endFileDrag();  // more ends than begins keep the count at 0
    EXPECT_EQ(pauses.fileDragTargetCount(), 0);
}

TEST_F(PausesFixture, LivePopoversKeepMagnificationOthersPauseUntilAllEnd) {
    const QUuid live = pauses.beginPopover(true);
    EXPECT_FALSE(pauses.isPaused());
    EXPECT_EQ(host.calls, std::vector<std::string>{"clearNearest"});
    EXPECT_TRUE(pauses.hasFrozenLivePopovers());
    pauses.frozenLiveHoldActive = true;
    host.calls.clear();
    pauses.endPopover(live);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"releaseHold", "feed"}));
    EXPECT_FALSE(pauses.frozenLiveHoldActive);

    const QUuid a = pauses.beginPopover(false);
    const QUuid b = pauses.beginPopover(false);
    EXPECT_EQ(host.count("markPaused"), 2);
    pauses.endPopover(a);
    EXPECT_TRUE(pauses.isPaused());
    pauses.endPopover(b);
    EXPECT_FALSE(pauses.isPaused());
}

TEST_F(PausesFixture, AScrollHoldsUntilEventsStopWithFewRescheduledEnds) {
    for (int i = 0; i < 60; ++i) {
        pauses.pauseForScroll(0.16);
        EXPECT_TRUE(pauses.holds(Kind::scroll));
        sim.exec().advance(16ms);
    }
    EXPECT_EQ(host.count("ease"), 1);
    sim.exec().advance(60ms);  // 76 ms after the last event
    EXPECT_TRUE(pauses.holds(Kind::scroll));
    sim.exec().advance(100ms);
    EXPECT_FALSE(pauses.isPaused());
    EXPECT_EQ(host.count("feed"), 1);  // stopped in the middle of the content
}

TEST_F(PausesFixture, AScrollPinnedToAnEndDoesNotMagnifyWhenItStops) {
    pauses.pauseForScroll(0.16);
    pauses.scrollEndedPinnedToEdge = true;
    sim.exec().advance(200ms);
    EXPECT_FALSE(pauses.isPaused());
    EXPECT_EQ(host.count("feed"), 0);
    EXPECT_FALSE(pauses.scrollEndedPinnedToEdge);

    // Another reason still held: no feed either.
    pauses.pause(MagnificationPauseReason::of(Kind::dragReorder));
    pauses.pauseForScroll(0.16);
    sim.exec().advance(200ms);
    EXPECT_EQ(host.count("feed"), 0);
}

TEST_F(PausesFixture, AutoHideSlideKeepsThePointerAndTheRevealSeedWaitsForNoPause) {
    pauses.beginAutoHideSlide();
    EXPECT_EQ(host.calls, std::vector<std::string>{"ease"});
    pauses.scheduleRevealSeed(0.25);
    EXPECT_EQ(pauses.revealSeedDeadline(), 0);
    EXPECT_EQ(host.count("feed"), 0);
    pauses.resume(MagnificationPauseReason::of(Kind::autoHideSlide));
    const double now = std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
    pauses.scheduleRevealSeed(0.25);
    EXPECT_DOUBLE_EQ(pauses.revealSeedDeadline(), now + 0.35);
    EXPECT_EQ(host.count("feed"), 1);
}

TEST_F(PausesFixture, ExpansionAnimationForgetsThePositionAndEndsByItself) {
    speed(2);
    pauses.pauseForExpansionAnimation(0.3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ease", "forget"}));
    sim.exec().advance(149ms);
    EXPECT_TRUE(pauses.holds(Kind::expansionAnimation));
    sim.exec().advance(2ms);
    EXPECT_FALSE(pauses.isPaused());
}

TEST_F(PausesFixture, ClearingWithoutResumingStillLetsLaterEndsRun) {
    pauses.beginStructuralSlide(0.45);
    pauses.pauseForScroll(0.16);
    pauses.clearWithoutResuming();
    EXPECT_FALSE(pauses.isPaused());
    host.calls.clear();
    sim.exec().advance(1s);
    EXPECT_EQ(host.count("restart"), 1);  // only the slide's end, the scroll end was dropped
}

TEST(MagnificationCoordinatorPausesTest, ThePublishedStateMirrorsTheReasons) {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    coordinator.beginFileDrag();
    EXPECT_TRUE(coordinator.state().isPaused());
    coordinator.pauseForScroll(0.16);
    coordinator.cancelFileDrag();
    EXPECT_TRUE(coordinator.state().isPaused());
    sim.exec().advance(200ms);
    EXPECT_FALSE(coordinator.state().isPaused());
    EXPECT_FALSE(coordinator.isPaused());
}

}  // namespace
