#include "tests/Quellarix/support/LogCapture.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/ScreenLockObserver.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace quellarix {
namespace {

using Step = void (platform::sim::Desktop::*)();

struct LockCase {
    const char* name;
    std::vector<Step> steps;
    bool isLocked;
    std::vector<bool> delivered;
    QStringList log;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class ScreenLockObserverTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(ScreenLockObserverTest, FollowsLockAndScreensaverNotifications) {
    const LockCase& c = GetParam();
    platform::test::SimScope sim;
    test::LogCapture log;
    ScreenLockObserver observer(sim.platform());
    std::vector<bool> delivered;
    const platform::Subscription subscription = observer.subscribe([&](bool locked) { delivered.push_back(locked); });

    for (const Step step : c.steps) {
        (sim.desktop().*step)();
        sim.exec().runUntilIdle();
    }

    EXPECT_EQ(observer.isLocked(), c.isLocked);
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(log.lines().filter(QStringLiteral("ScreenLock:")), c.log);
}

using D = platform::sim::Desktop;
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenLockObserverTest,
    ::testing::Values(
        LockCase{"lock", {&D::lockScreen}, true, {true}, {"INFO ScreenLock: screen locked"}},
        LockCase{"lockThenUnlock", {&D::lockScreen, &D::unlockScreen}, false, {true, false},
                 {"INFO ScreenLock: screen locked", "INFO ScreenLock: screen unlocked"}},
        LockCase{"screensaverWhileLockedDeliversNothingMore", {&D::lockScreen, &D::startScreensaver}, true, {true},
                 {"INFO ScreenLock: screen locked", "DEBUG ScreenLock: screensaver started"}},
        LockCase{"screensaverStopWhileLockedReadsUnlocked",
                 {&D::lockScreen, &D::startScreensaver, &D::stopScreensaver, &D::unlockScreen}, false,
                 {true, false},
                 {"INFO ScreenLock: screen locked", "DEBUG ScreenLock: screensaver started",
                  "DEBUG ScreenLock: screensaver stopped", "INFO ScreenLock: screen unlocked"}},
        LockCase{"firstValueAfterSubscribingArrivesEvenWhenFalse", {&D::unlockScreen}, false, {false},
                 {"INFO ScreenLock: screen unlocked"}},
        LockCase{"screensaverAlone", {&D::startScreensaver, &D::stopScreensaver}, false, {true, false},
                 {"DEBUG ScreenLock: screensaver started", "DEBUG ScreenLock: screensaver stopped"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ScreenLockObserver, EachSubscriberDropsOnlyItsOwnRepeats) {
    platform::test::SimScope sim;
    ScreenLockObserver observer(sim.platform());
    std::vector<bool> early;
    const platform::Subscription first = observer.subscribe([&](bool locked) { early.push_back(locked); });
    sim.desktop().lockScreen();
    sim.exec().runUntilIdle();

    std::vector<bool> late;
    const platform::Subscription second = observer.subscribe([&](bool locked) { late.push_back(locked); });
    sim.desktop().startScreensaver();
    sim.exec().runUntilIdle();

    EXPECT_EQ(early, std::vector<bool>{true});
    EXPECT_EQ(late, std::vector<bool>{true});
}

TEST(ScreenLockObserver, SignalsOnlyRealChanges) {
    platform::test::SimScope sim;
    ScreenLockObserver observer(sim.platform());
    std::vector<bool> changes;
    QObject::connect(&observer, &ScreenLockObserver::isLockedChanged, [&](bool locked) { changes.push_back(locked); });
    sim.desktop().lockScreen();
    sim.desktop().startScreensaver();
    sim.desktop().unlockScreen();
    sim.exec().runUntilIdle();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quellarix
