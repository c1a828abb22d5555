#include "FacadeFixture.h"

#include "Quellarix/facade/AppBadgeState.h"

namespace facade_test {
namespace {

class BadgePollingTest : public FacadeTest {
protected:
    std::optional<QString> mailLabel() { return facade().appWindowStateForPID(kMail)->badgeLabel(); }
    QStringList pollLog() const {
        QStringList lines;
        for (const auto& line : logs)
            if (line.message.startsWith(QStringLiteral("Badge poll"))) lines.append(line.message);
        return lines;
    }
};

TEST_F(BadgePollingTest, APollReadsTheDockLabelsIntoTheStates) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    const auto pinned = facade().appBadgeState(QStringLiteral("com.apple.mail"));
    facade().startBadgePolling();
    settle();
    EXPECT_EQ(mail->badgeLabel(), QStringLiteral("2"));
    EXPECT_EQ(mail->badgeCount(), 2);
    EXPECT_EQ(pinned->badgeLabel(), QStringLiteral("2"));

    // Only a changed label bumps.
    logs.clear();
    const quint64 mailVersion = mail->badgeVersion();
    const quint64 pinnedVersion = pinned->badgeVersion();
    facade().pollBadges();
    settle();
    EXPECT_EQ(mail->badgeVersion(), mailVersion);
    EXPECT_EQ(countLogs("Badge poll found changes"), 0);
    ASSERT_TRUE(sim.desktop().setDockBadge(QStringLiteral("com.apple.mail"), QStringLiteral("5")));
    facade().pollBadges();
    settle();
    EXPECT_EQ(mail->badgeVersion(), mailVersion + 1);
    EXPECT_EQ(pinned->badgeVersion(), pinnedVersion + 1);
    EXPECT_EQ(mail->badgeCount(), 5);
    EXPECT_EQ(pinned->badgeCount(), 5);
    EXPECT_EQ(countLogs("Badge poll found changes"), 1);
}

struct PeriodCase {
    std::optional<double> interval;  // none: the default
    double period;
};

TEST_F(BadgePollingTest, ThePeriodIsTheIntervalWithAFloorOfOneSecond) {
    const PeriodCase cases[] = {{std::nullopt, 5.0}, {0.2, 1.0}, {1.0, 1.0}, {2.5, 2.5}, {5.0, 5.0}};
    startSettled();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval.value_or(-1));
        if (c.interval) facade().setBadgePollInterval(*c.interval);
        facade().startBadgePolling();
        settle();
        ASSERT_TRUE(sim.desktop().setDockBadge(QStringLiteral("com.apple.mail"), QStringLiteral("7")));
        const platform::Duration start = sim.clock().uptime();
        const auto period = std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(c.period));
        sim.exec().advanceTo(start + period - 100ms);
        EXPECT_EQ(mailLabel(), QStringLiteral("2"));
        sim.exec().advanceTo(start + period + 100ms);
        EXPECT_EQ(mailLabel(), QStringLiteral("7"));
        facade().stopBadgePolling();
        ASSERT_TRUE(sim.desktop().setDockBadge(QStringLiteral("com.apple.mail"), QStringLiteral("2")));
        facade().pollBadges();
        settle();
    }
}

TEST_F(BadgePollingTest, StartingAndStoppingLogOnlyRealChanges) {
    startSettled();
    facade().stopBadgePolling();
    EXPECT_TRUE(logs.empty());

    facade().startBadgePolling();
    facade().startBadgePolling();
    settle();
    QStringList lines;
    for (const auto& line : logs)
        if (line.message.startsWith(QStringLiteral("Badge polling"))) lines.append(line.message);
    EXPECT_EQ(lines, (QStringList{"Badge polling started", "Badge polling stopped", "Badge polling started"}));
    EXPECT_TRUE(facade().isBadgePolling());

    logs.clear();
    facade().setBadgePollInterval(Quellarix::kDefaultBadgePollInterval);  // unchanged
    EXPECT_TRUE(logs.empty());
    facade().setBadgePollInterval(2.0);
    EXPECT_EQ(countLogs("Badge polling started"), 1);
}

TEST_F(BadgePollingTest, NothingStartsWhileBadgeTrackingIsOff) {
    startSettled();
    facade().setBadgeTrackingEnabled(false);
    settle();
    logs.clear();
    facade().startBadgePolling();
    facade().setBadgePollInterval(3.0);
    settle();
    EXPECT_FALSE(facade().isBadgePolling());
    EXPECT_TRUE(logs.empty());
}

TEST_F(BadgePollingTest, AtMostOneBatchIsInFlight) {
    startSettled();
    facade().pollBadges();
    EXPECT_TRUE(facade().badgeRefreshInFlight());
    facade().pollBadges();  // same turn: the first has not come back
    EXPECT_EQ(countLogs("Badge poll skipped, refresh in flight"), 1);
    settle();
    EXPECT_FALSE(facade().badgeRefreshInFlight());
    facade().pollBadges();
    settle();
    EXPECT_EQ(countLogs("Badge poll skipped, refresh in flight"), 1);
}

TEST_F(BadgePollingTest, TurningBadgesOffClearsTheLabelsAndOnPollsOnce) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    facade().startBadgePolling();
    settle();
    ASSERT_TRUE(mail->hasBadge());

    facade().setBadgeTrackingEnabled(false);
    settle();
    EXPECT_FALSE(facade().isBadgePolling());
    EXPECT_FALSE(mail->hasBadge());

    facade().setBadgeTrackingEnabled(true);
    settle();
    EXPECT_FALSE(facade().isBadgePolling());  // the host starts the timer
    EXPECT_EQ(mail->badgeLabel(), QStringLiteral("2"));
}

TEST_F(BadgePollingTest, OffThenOnBeforeTheClearingRunsKeepsTheLabels) {
    startSettled();
    const auto mail = facade().appWindowStateForPID(kMail);
    facade().pollBadges();
    settle();
    ASSERT_TRUE(mail->hasBadge());
    facade().setBadgeTrackingEnabled(false);
    facade().setBadgeTrackingEnabled(true);
    settle();
    EXPECT_EQ(mail->badgeLabel(), QStringLiteral("2"));
}

TEST_F(BadgePollingTest, PollingPausesFromWakeUntilWakeRecoveryCompleted) {
    startSettled();
    facade().startBadgePolling();
    settle();
    bool recovered = false;
    auto subscription = facade().windowEvents([&](const quellarix::WindowEvent& event) {
        if (std::holds_alternative<quellarix::WindowEvent::WakeRecoveryCompleted>(event.payload)) recovered = true;
    });

    sim.desktop().systemSleep(10min);
    bool paused = false;
    bool pollingBeforeRecovery = false;
    for (int step = 0; step < 600 && !(recovered && facade().isBadgePolling()); ++step) {
        advance(100ms);
        if (facade().shouldResumeBadgePollingAfterWake()) paused = true;
        if (paused && !recovered && facade().isBadgePolling()) pollingBeforeRecovery = true;
    }
    EXPECT_TRUE(paused);
    EXPECT_FALSE(pollingBeforeRecovery);
    EXPECT_TRUE(recovered);
    EXPECT_TRUE(facade().isBadgePolling());
    EXPECT_FALSE(facade().shouldResumeBadgePollingAfterWake());
}

TEST_F(BadgePollingTest, AWakeWithoutPollingChangesNothing) {
    startSettled();
    sim.desktop().systemSleep(10min);
    advance(60s);
    EXPECT_FALSE(facade().isBadgePolling());
    EXPECT_FALSE(facade().shouldResumeBadgePollingAfterWake());
}

TEST_F(BadgePollingTest, StopTrackingStopsAPoll) {
    startSettled();
    facade().startBadgePolling();
    settle();
    facade().stopTracking();
    EXPECT_FALSE(facade().isTrackingActive());
    EXPECT_FALSE(facade().isBadgePolling());
}

}  // namespace
}  // namespace facade_test
