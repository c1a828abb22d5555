#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/notifications/DistributedNotifications.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QStringList kNames{"com.apple.screenIsLocked", "com.apple.screenIsUnlocked", "com.apple.screensaver.didStart",
                         "com.apple.screensaver.didStop"};

}  // namespace

TEST(SimLockTest, EachDriverStepPostsItsNotificationOnTheQueue) {
    platform::test::SimScope sim;
    auto& centre = sim.platform().distributedNotifications();
    auto& main = sim.platform().executor().main();
    auto seen = std::make_shared<QStringList>();
    std::vector<platform::Subscription> subscriptions;
    for (const QString& name : kNames)
        subscriptions.push_back(centre.observe(name, main, [seen](const QString& n) { seen->append(n); }));

    sim.desktop().lockScreen();
    sim.desktop().startScreensaver();
    EXPECT_TRUE(seen->isEmpty()) << "delivered before the queue ran";
    sim.exec().runUntilIdle();
    sim.desktop().stopScreensaver();
    sim.desktop().unlockScreen();
    sim.desktop().lockScreen();  // posted again, although nothing changed in between but the unlock
    sim.exec().runUntilIdle();
    EXPECT_EQ(*seen, (QStringList{kNames[0], kNames[2], kNames[3], kNames[1], kNames[0]}));
    EXPECT_TRUE(sim.desktop().isScreenLocked());
    EXPECT_FALSE(sim.desktop().isScreensaverRunning());
}

TEST(SimLockTest, CancelledOrOtherNamesSeeNothing) {
    platform::test::SimScope sim;
    auto& centre = sim.platform().distributedNotifications();
    auto& main = sim.platform().executor().main();
    int locked = 0;
    int other = 0;
    auto lockSub = centre.observe(kNames[0], main, [&locked](const QString&) { ++locked; });
    auto otherSub = centre.observe("com.example.other", main, [&other](const QString&) { ++other; });
    sim.desktop().lockScreen();
    lockSub.cancel();  // before the queue runs: nothing starts after cancel
    sim.exec().runUntilIdle();
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(other, 0);
}
