#include "Platform/exec/VirtualExecutor.h"
#include "Platform/core/Platform.h"
#include "Platform/pasteboard/Pasteboard.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimSkyLight.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/spaces/WindowOverlaySpace.h"
#include "SpacesScenario.h"
#include "tests/Quellarix/support/LogCapture.h"

#include <QWidget>

#include <gtest/gtest.h>

using quellarix::WindowOverlaySpace;
using Event = quellarix::WindowOverlaySpace::MembershipEvent;

namespace {

class WindowOverlaySpaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dockWindow.setGeometry(0, 0, 400, 100);
        dockWindow.show();
        auto created = WindowOverlaySpace::create(100, nullptr);
        ASSERT_TRUE(created.has_value());
        space = *created;
        space->addWindow(&dockWindow);
    }

    qint32 serverLevel() { return sim.skyLight().spaceLevel(space->id()).value_or(-1); }

    platform::test::SimScope sim{spacesScenario()};
    QWidget dockWindow;
    std::shared_ptr<WindowOverlaySpace> space;
};

TEST(WindowOverlaySpaceCreationTest, RaisesToTheGivenLevelOrStaysAtZero) {
    struct Case {
        qint32 level;
        qint32 expected;
    };
    for (const Case c : {Case{100, 100}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.level);
        platform::test::SimScope sim{spacesScenario()};
        const auto space = WindowOverlaySpace::create(c.level, nullptr);
        ASSERT_TRUE(space.has_value());
        EXPECT_GE((*space)->id(), platform::sim::SimSkyLight::kFirstPrivateSpace);
        EXPECT_EQ((*space)->elevatedLevel(), c.expected);
        EXPECT_EQ((*space)->currentLevel(), c.expected);
        EXPECT_EQ(sim.skyLight().spaceLevel((*space)->id()), c.expected);
    }
}

TEST(WindowOverlaySpaceCreationTest, FailsWhenNoSpaceCanBeMade) {
    using Arrange = std::function<void(platform::sim::Faults&)>;
    const Arrange arrangements[] = {
        [](platform::sim::Faults& f) {
            f.on(QStringLiteral("skylight.symbol")).where({{QStringLiteral("name"), QStringLiteral("SLSSpaceCreate")}}).missing();
        },
        [](platform::sim::Faults& f) { f.on(QStringLiteral("skylight.spaceCreate")).fail(); },
    };
    for (const Arrange& arrange : arrangements) {
        platform::test::SimScope sim{spacesScenario()};
        arrange(sim.faults());
        const auto space = WindowOverlaySpace::create(100, nullptr);
        ASSERT_FALSE(space.has_value());
        EXPECT_EQ(space.error().description(), QStringLiteral("The SkyLight operation SLSSpaceCreate is unavailable"));
    }
}

TEST(WindowOverlaySpaceCreationTest, WithoutTheLevelCallTheWantedLevelIsStillRecorded) {
    platform::test::SimScope sim{spacesScenario()};
    sim.faults()
        .on(QStringLiteral("skylight.symbol"))
        .where({{QStringLiteral("name"), QStringLiteral("SLSSpaceSetAbsoluteLevel")}})
        .missing();
    const auto space = WindowOverlaySpace::create(100, nullptr);
    ASSERT_TRUE(space.has_value());
    EXPECT_EQ((*space)->currentLevel(), 100);
    EXPECT_NE(sim.skyLight().spaceLevel((*space)->id()), 100);
}

TEST_F(WindowOverlaySpaceTest, APopUpMenuOverAMemberLowersTheSpaceUntilItLeavesEverySpace) {
    quellarix::test::LogCapture log;
    struct Step {
        Event event;
        quint32 window;
        qint32 level;
    };
    const Step steps[] = {
        {Event::windowAddedToSpace, 951, 100},      // a menu away from every member
        {Event::windowAddedToSpace, 901, 100},      // an ordinary window over the member
        {Event::windowAddedToSpace, 950, 0},        // a menu over the member
        {Event::windowAddedToSpace, 950, 0},        // ... added to a second space
        {Event::windowRemovedFromSpace, 950, 0},    // ... still on one
        {Event::windowRemovedFromSpace, 951, 0},    // never counted
        {Event::windowRemovedFromSpace, 950, 100},  // gone
    };
    for (const Step& step : steps) {
        space->handleMembershipEvent(step.event, step.window);
        EXPECT_EQ(space->currentLevel(), step.level) << step.window;
        EXPECT_EQ(serverLevel(), step.level) << step.window;
    }
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("DEBUG Overlay Space level 100 -> 0 | drag=false, covering=[950], agents=[]"),
                                        QStringLiteral("DEBUG Overlay Space level 0 -> 100 | drag=false, covering=[], agents=[]")}));
}

TEST_F(WindowOverlaySpaceTest, AgentWindowsOverAMemberHoldTheSpaceDown) {
    struct Step {
        qint32 pid;
        QList<QRectF> frames;
        qint32 level;
    };
    const Step steps[] = {
        {610, {QRectF(1000, 600, 100, 100)}, 100},  // away from the member
        {611, {QRectF(300, 50, 200, 200)}, 0},      // over it
        {610, {}, 0},                               // another agent leaves
        {611, {}, 100},                             // the last one over it leaves
    };
    for (const Step& step : steps) {
        space->handleAgentWindows(step.pid, step.frames);
        EXPECT_EQ(space->currentLevel(), step.level) << step.pid;
        EXPECT_EQ(serverLevel(), step.level) << step.pid;
    }
}

TEST_F(WindowOverlaySpaceTest, AHiddenMemberIsNotCovered) {
    dockWindow.hide();
    space->handleMembershipEvent(Event::windowAddedToSpace, 950);
    space->handleAgentWindows(611, {QRectF(0, 0, 400, 100)});
    EXPECT_EQ(space->currentLevel(), 100);
}

TEST_F(WindowOverlaySpaceTest, ApplyingTheSameLevelLogsAndCallsNothing) {
    quellarix::test::LogCapture log;
    space->handleAgentWindows(610, {});
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(serverLevel(), 100);
}

}  // namespace

namespace {

// The window server's own membership notifications reach the space through its notifier,
// on the main queue.
TEST_F(WindowOverlaySpaceTest, MembershipNotificationsFromTheWindowServerLowerAndRaiseIt) {
    sim.skyLight().postWindowNotification(1325, 950);  // a pop-up menu over the member
    sim.exec().runUntilIdle();
    EXPECT_EQ(space->currentLevel(), 0);
    sim.skyLight().postWindowNotification(1326, 950);
    sim.exec().runUntilIdle();
    EXPECT_EQ(space->currentLevel(), 100);
}

}  // namespace

// Drags: the mouse monitors and the drag pasteboard's change count.
namespace {

using namespace std::chrono_literals;

class WindowOverlaySpaceDragTest : public WindowOverlaySpaceTest {
protected:
    void startDrag() {
        sim.input().press(0);
        sim.exec().runUntilIdle();
        sim.platform().pasteboard().noteDragStarted();
    }
};

TEST_F(WindowOverlaySpaceDragTest, APressWithoutADragNeverLowersAndItsChecksStop) {
    sim.input().press(0);
    sim.exec().advance(200ms);
    EXPECT_EQ(space->currentLevel(), 100);
    sim.input().release(0);
    sim.exec().advance(70ms);  // the first check after the release schedules nothing more
    EXPECT_EQ(space->currentLevel(), 100);
    EXPECT_TRUE(sim.exec().isIdle());
}

TEST_F(WindowOverlaySpaceDragTest, ADragLowersWithinOneCheckAndRisesAQuarterSecondAfterRelease) {
    startDrag();
    sim.exec().advance(59ms);
    EXPECT_EQ(space->currentLevel(), 100);
    sim.exec().advance(2ms);
    EXPECT_EQ(space->currentLevel(), 0);
    EXPECT_EQ(serverLevel(), 0);
    EXPECT_TRUE(space->isDragInFlight());

    sim.input().release(0);  // the monitor's event checks at once and schedules the finish
    sim.exec().runUntilIdle();
    sim.exec().advance(249ms);
    EXPECT_EQ(space->currentLevel(), 0);
    sim.exec().advance(2ms);
    EXPECT_EQ(space->currentLevel(), 100);
    EXPECT_FALSE(space->isDragInFlight());
}

TEST_F(WindowOverlaySpaceDragTest, APressWithinTheFinishDelayKeepsTheSpaceDown) {
    startDrag();
    sim.exec().advance(61ms);
    sim.input().release(0);
    sim.exec().advance(100ms);
    sim.input().press(0);  // a new baseline: the pasteboard does not change again
    sim.exec().advance(400ms);
    EXPECT_EQ(space->currentLevel(), 0);
    sim.input().release(0);
    sim.exec().advance(300ms);
    EXPECT_EQ(space->currentLevel(), 100);
}

TEST_F(WindowOverlaySpaceDragTest, AnOverlappingAgentWindowStillHoldsTheSpaceDownAfterTheDrag) {
    startDrag();
    sim.exec().advance(61ms);
    space->handleAgentWindows(4242, {QRectF(dockWindow.frameGeometry())});
    sim.input().release(0);
    sim.exec().advance(300ms);
    EXPECT_EQ(space->currentLevel(), 0);
    space->handleAgentWindows(4242, {});
    EXPECT_EQ(space->currentLevel(), 100);
}

TEST(WindowOverlaySpaceMonitorTest, ARefusedGlobalMonitorKeepsTheSpaceLowered) {
    platform::test::SimScope sim{spacesScenario()};
    sim.input().setRefusesGlobalMonitors(true);
    const auto space = WindowOverlaySpace::create(100, nullptr);
    ASSERT_TRUE(space.has_value());
    EXPECT_EQ((*space)->currentLevel(), 0);
    EXPECT_EQ(sim.journal().count(QStringLiteral("input.globalMonitorRefused")), 1);
}

TEST(WindowOverlaySpaceMonitorTest, AButtonHeldAtCreationStartsCheckingAtOnce) {
    platform::test::SimScope sim{spacesScenario()};
    sim.input().press(0);
    const auto space = WindowOverlaySpace::create(100, nullptr);
    ASSERT_TRUE(space.has_value());
    sim.platform().pasteboard().noteDragStarted();
    sim.exec().advance(61ms);
    EXPECT_EQ((*space)->currentLevel(), 0);
    sim.input().release(0);
    sim.exec().advance(400ms);
    EXPECT_EQ((*space)->currentLevel(), 100);
}

TEST(WindowOverlaySpaceMonitorTest, ReleasingTheSpaceRemovesItsMonitors) {
    platform::test::SimScope sim{spacesScenario()};
    {
        const auto space = WindowOverlaySpace::create(100, nullptr);
        ASSERT_TRUE(space.has_value());
        EXPECT_EQ(sim.input().activeGlobalMonitorCount(), 1);
    }
    sim.exec().runUntilIdle();
    EXPECT_EQ(sim.input().activeGlobalMonitorCount(), 0);
}

}  // namespace
