#include "TrackerFixture.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Quellarix/tracking/WakeRecovery.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

using quellarix::WindowEvent;
using ms = std::chrono::milliseconds;

// Canary probes after waits of 1, 2, 4 and 8 s; the scan follows the first success.
TEST(WakeRecoveryTest, CanaryScheduleAndBudget) {
    struct Case {
        int passesAt;  // 0: never
        std::vector<ms> probes;
        quellarix::WakeRecovery::CanaryOutcome outcome;
    };
    using Outcome = quellarix::WakeRecovery::CanaryOutcome;
    const Case cases[] = {
        {1, {1000ms}, Outcome::passed},
        {3, {1000ms, 3000ms, 7000ms}, Outcome::passed},
        {0, {1000ms, 3000ms, 7000ms, 15000ms}, Outcome::budgetSpent},
    };
    for (const Case& c : cases) {
        platform::test::SimScope sim{platform::sim::Scenario{}};
        const platform::Clock* clock = &sim.platform().clock();
        const platform::Duration origin = clock->uptime();
        auto probes = std::make_shared<std::vector<ms>>();
        const int passesAt = c.passesAt;
        std::function<bool()> canary = [clock, origin, probes, passesAt] {
            probes->push_back(std::chrono::duration_cast<ms>(clock->uptime() - origin));
            return passesAt != 0 && int(probes->size()) == passesAt;
        };
        auto handle = platform::spawn(sim.platform().executor().global(),
                                      quellarix::WakeRecovery::awaitCanary(canary, [] { return true; }));
        sim.exec().advance(30s);
        ASSERT_TRUE(handle.isDone());
        EXPECT_EQ(*handle.value(), c.outcome);
        EXPECT_EQ(*probes, c.probes);
    }
}

TEST_F(TrackerTest, WakeDropsCreationsDuringCooldownAndCompletesAfterScan) {
    startSettled();
    sim.desktop().systemSleep(60s);
    sim.exec().runUntilIdle();
    EXPECT_EQ(eventsOf<WindowEvent::SystemWoke>().size(), 1u);
    sim.desktop().openWindow(412, window(904, "During cooldown"));
    advance(500ms);
    EXPECT_GE(countLogs("Suppressing AX event during wake cooldown", "pid=412"), 1);
    advance(3s);
    // Finder answers, so the canary passes at the first probe, 1 s after the wake.
    EXPECT_EQ(countLogs("AX canary passed after 1.0 seconds, performing full scan"), 1);
    EXPECT_EQ(eventsOf<WindowEvent::WakeRecoveryCompleted>().size(), 1u);
}

TEST_F(TrackerTest, WakeWhileStoppedDoesNothing) {
    sim.desktop().systemSleep(60s);
    advance(20s);
    EXPECT_TRUE(eventsOf<WindowEvent::SystemWoke>().empty());
}

}  // namespace
}  // namespace tracking_test
