#include "DockDeskFixture.h"

#include "VaroMint_Pro/dock/icons/LaunchingAppReader.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"

#include <QList>

#include <memory>

namespace docklaunch_test {
namespace {

using varomint::OptimisticLaunchGate;

class LaunchGateTest : public DockDeskTest {
protected:
    LaunchGateTest() : gate(std::make_unique<OptimisticLaunchGate>(sim.exec().main())) {
        QObject::connect(gate.get(), &OptimisticLaunchGate::isLaunchingChanged,
                         [this](bool launching) { seen.append(launching); });
    }

    std::unique_ptr<OptimisticLaunchGate> gate;
    QList<bool> seen;  // every notification, in order
};

TEST_F(LaunchGateTest, BeginShowsLaunchingForTenSecondsOnTheContinuousClock) {
    gate->begin();
    EXPECT_TRUE(gate->isLaunching());
    advance(9999ms);
    EXPECT_TRUE(gate->isLaunching());
    advance(1ms);
    EXPECT_FALSE(gate->isLaunching());
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST_F(LaunchGateTest, SystemSleepCountsTowardsTheTimeout) {
    gate->begin();
    advance(4s);
    desk().systemSleep(7s);  // continuous time counts the sleep
    settle();
    EXPECT_FALSE(gate->isLaunching());
}

TEST_F(LaunchGateTest, ASecondBeginRestartsTheTimeoutWithoutASecondNotification) {
    gate->begin();
    advance(6s);
    gate->begin();
    advance(9s);  // 15 s after the first click, 9 s after the second
    EXPECT_TRUE(gate->isLaunching());
    advance(1s);
    EXPECT_FALSE(gate->isLaunching());
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST_F(LaunchGateTest, CancelEndsAtOnceAndTheOldTimeoutLeavesALaterBeginAlone) {
    gate->cancel();  // idle: nobody notified
    EXPECT_TRUE(seen.isEmpty());

    gate->begin();
    advance(8s);
    gate->cancel();
    EXPECT_FALSE(gate->isLaunching());
    gate->begin();
    advance(3s);  // past the first begin's deadline
    EXPECT_TRUE(gate->isLaunching());
    EXPECT_EQ(seen, (QList<bool>{true, false, true}));
}

TEST_F(LaunchGateTest, WritingTheCurrentValueNotifiesNobody) {
    gate->setIsLaunching(false);
    gate->begin();
    gate->setIsLaunching(true);
    EXPECT_EQ(seen, (QList<bool>{true}));
}

TEST_F(LaunchGateTest, AGateReleasedWhileLaunchingLeavesNoTimeoutBehind) {
    gate->begin();
    gate.reset();
    advance(11s);
    sim.expectIdle();
}

TEST_F(LaunchGateTest, TheSystemsLaunchingStateTakesOverFromTheOptimisticOne) {
    startTracking();
    gate->begin();
    advance(1s);
    bool systemLaunching = false;
    varomint::LaunchingAppReader reader(facade(), kNotesID, [&](bool launching) {
        systemLaunching = launching;
        gate->cancelWhenStarted(launching);
    });
    EXPECT_TRUE(gate->isLaunching());  // the first false changes nothing

    launchNotes();
    EXPECT_TRUE(systemLaunching);
    EXPECT_FALSE(gate->isLaunching());  // at once, long before the 10 s
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

}  // namespace
}  // namespace docklaunch_test
