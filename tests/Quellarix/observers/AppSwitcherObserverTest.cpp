#include "tests/Quellarix/support/LogCapture.h"

#include "Platform/ax/AXError.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/AppSwitcherObserver.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <optional>
#include <vector>

namespace quellarix {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kMail = 412;
constexpr qint64 kSafari = 523;
constexpr qint64 kTerminal = 610;

struct Seen {
    AppSwitcherEvent event;
    platform::Duration at;
};

// An observer on the default desktop with its events recorded as they are sent.
class AppSwitcherFixture : public ::testing::Test {
protected:
    void startObserver() {
        observer = AppSwitcherObserver::create(sim.platform());
        events = observer->subscribeEvents([this](const AppSwitcherEvent& event) {
            seen.push_back({event, sim.clock().uptime() - origin});
        });
        observer->start();
        sim.exec().runUntilIdle();
    }
    // Without an accessibility observer only probes and polls drive scans.
    void withoutDockNotifications() { sim.faults().on("ax.createObserver").fail(); }
    void advance(platform::Duration d) { sim.exec().advance(d); }
    std::vector<AppSwitcherEvent::Kind> kinds() const {
        std::vector<AppSwitcherEvent::Kind> out;
        for (const Seen& s : seen) out.push_back(s.event.kind);
        return out;
    }

    platform::test::SimScope sim;
    test::LogCapture log;
    platform::Duration origin = sim.clock().uptime();
    std::shared_ptr<AppSwitcherObserver> observer;
    platform::Subscription events;
    std::vector<Seen> seen;
};

TEST_F(AppSwitcherFixture, SessionPublishesAppearedChangesAndDismissed) {
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari, kTerminal}, 0));
    advance(50ms);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event.kind, AppSwitcherEvent::Kind::appeared);
    const AppSwitcherSelection mail = *seen[0].event.selection;
    EXPECT_EQ(mail.ownerPID, kMail);
    EXPECT_EQ(mail.bundleIdentifier, QStringLiteral("com.apple.mail"));
    EXPECT_EQ(mail.title, QStringLiteral("Mail"));
    EXPECT_GT(mail.frame.width(), 0);
    EXPECT_EQ(observer->selection(), mail);

    sim.desktop().selectCommandTab(1);
    advance(150ms);
    sim.desktop().selectCommandTab(1);  // the same tile again: nothing new
    advance(150ms);
    sim.desktop().dismissCommandTab();
    advance(150ms);

    EXPECT_EQ(kinds(), (std::vector{AppSwitcherEvent::Kind::appeared, AppSwitcherEvent::Kind::selectionChanged,
                                   AppSwitcherEvent::Kind::dismissed}));
    EXPECT_EQ(seen[1].event.selection->ownerPID, kSafari);
    EXPECT_EQ(seen[1].event.selection->frame.left(), mail.frame.left() + mail.frame.width());
    EXPECT_EQ(observer->selection(), std::nullopt);
    EXPECT_EQ(log.matching(QStringLiteral("DEBUG Process switcher list found")).size(), 1);

    // Polling stops with the session.
    seen.clear();
    advance(2s);
    EXPECT_TRUE(seen.empty());
    observer->stop();
}

TEST_F(AppSwitcherFixture, SessionPollFollowsSelectionWithoutNotifications) {
    withoutDockNotifications();
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari}, 0));
    observer->beginProbe();
    advance(10ms);
    ASSERT_EQ(kinds(), std::vector{AppSwitcherEvent::Kind::appeared});
    sim.desktop().selectCommandTab(1);
    advance(100ms);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].event.kind, AppSwitcherEvent::Kind::selectionChanged);
    EXPECT_EQ(seen[1].event.selection->ownerPID, kSafari);
    sim.desktop().dismissCommandTab();
    advance(100ms);
    EXPECT_EQ(seen.back().event.kind, AppSwitcherEvent::Kind::dismissed);
    observer->stop();
}

struct ProbeCase {
    const char* name;
    platform::Duration showAt;                    // the switcher comes up then
    std::optional<platform::Duration> cancelAt;   // Command released
    std::optional<platform::Duration> refillAt;   // Command-Tab pressed again
    std::optional<platform::Duration> appearedAt;
    bool exhausted;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class AppSwitcherProbe : public AppSwitcherFixture, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(AppSwitcherProbe, ScansEightTimesAtMostATenthApart) {
    const ProbeCase& c = GetParam();
    withoutDockNotifications();
    startObserver();
    origin = sim.clock().uptime();

    struct Action {
        platform::Duration at;
        int kind;  // 0 show, 1 cancel, 2 refill
    };
    std::vector<Action> actions{{c.showAt, 0}};
    if (c.cancelAt) actions.push_back({*c.cancelAt, 1});
    if (c.refillAt) actions.push_back({*c.refillAt, 2});
    std::ranges::sort(actions, {}, &Action::at);

    observer->beginProbe();
    platform::Duration now{};
    for (const Action& action : actions) {
        if (action.at > now) advance(action.at - now);
        now = action.at;
        if (action.kind == 0) sim.desktop().showCommandTab({kMail, kSafari}, 0);
        if (action.kind == 1) observer->cancelProbe();
        if (action.kind == 2) observer->beginProbe();
        sim.exec().runUntilIdle();
    }
    advance(3s - now);

    if (c.appearedAt) {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].event.kind, AppSwitcherEvent::Kind::appeared);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(seen[0].at).count(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(*c.appearedAt).count());
    } else {
        EXPECT_TRUE(seen.empty());
    }
    EXPECT_EQ(log.matching(QStringLiteral("DEBUG Switcher discovery probe started (host saw \u2318-Tab)")).size(), 1);
    const QStringList warnings = log.matching(QStringLiteral("WARN Switcher probe exhausted"));
    if (c.exhausted)
        EXPECT_EQ(warnings,
                  QStringList{QStringLiteral("WARN Switcher probe exhausted \u2014 list not found | pid=290 childrenReadError=0")});
    else
        EXPECT_TRUE(warnings.isEmpty());
    observer->stop();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppSwitcherProbe,
    ::testing::Values(ProbeCase{"listAlreadyUp", 0ms, {}, {}, 0ms, false},
                      ProbeCase{"foundAtTheFourthTick", 250ms, {}, {}, 300ms, false},
                      ProbeCase{"foundAtTheLastTick", 650ms, {}, {}, 700ms, false},
                      ProbeCase{"tooLate", 750ms, {}, {}, std::nullopt, true},
                      ProbeCase{"commandReleased", 250ms, 150ms, {}, std::nullopt, false},
                      ProbeCase{"secondPressRefills", 1150ms, {}, 450ms, 1200ms, false},
                      ProbeCase{"secondPressStillEnds", 1250ms, {}, 450ms, std::nullopt, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct UnansweredCase {
    const char* name;
    int unansweredReads;
    bool sessionEnded;
};

void PrintTo(const UnansweredCase& c, std::ostream* os) { *os << c.name; }

class AppSwitcherUnresponsiveDock : public AppSwitcherFixture,
                                    public ::testing::WithParamInterface<UnansweredCase> {};

TEST_P(AppSwitcherUnresponsiveDock, EndsTheSessionOnlyAfterThirtySixUnansweredReads) {
    const UnansweredCase& c = GetParam();
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari}, 0));
    advance(50ms);
    ASSERT_EQ(kinds(), std::vector{AppSwitcherEvent::Kind::appeared});

    sim.faults()
        .on("ax.copyAttributeValue")
        .where({{QStringLiteral("attribute"), QStringLiteral("AXSubrole")}})
        .fail(platform::Value(qint64(platform::AXError::cannotComplete)))
        .times(c.unansweredReads);
    advance(5s);

    const QStringList warnings = log.matching(QStringLiteral("WARN Dock unresponsive"));
    if (c.sessionEnded) {
        EXPECT_EQ(warnings, QStringList{QStringLiteral(
                                "WARN Dock unresponsive for 36 consecutive polls \u2014 ending switcher session")});
        // The switcher is still up, so the search finds it again.
        EXPECT_EQ(log.matching(QStringLiteral("DEBUG Process switcher list found")).size(), 2);
    } else {
        EXPECT_TRUE(warnings.isEmpty());
        EXPECT_EQ(log.matching(QStringLiteral("DEBUG Process switcher list found")).size(), 1);
    }
    // The selection is unchanged either way.
    EXPECT_EQ(kinds(), std::vector{AppSwitcherEvent::Kind::appeared});
    observer->stop();
}

INSTANTIATE_TEST_SUITE_P(Cases, AppSwitcherUnresponsiveDock,
                         ::testing::Values(UnansweredCase{"thirtyFiveKeepTheSession", 35, false},
                                           UnansweredCase{"thirtySixEndIt", 36, true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(AppSwitcherFixture, HungDockEndsTheSessionWithDismissed) {
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari}, 0));
    advance(50ms);
    sim.desktop().setDockResponsive(false);
    advance(30s);
    EXPECT_EQ(log.matching(QStringLiteral("WARN Dock unresponsive for 36 consecutive polls")).size(), 1);
    EXPECT_EQ(kinds(), (std::vector{AppSwitcherEvent::Kind::appeared, AppSwitcherEvent::Kind::dismissed}));
    observer->stop();
}

TEST_F(AppSwitcherFixture, StopWhileShownClearsSelectionWithoutDismissed) {
    startObserver();
    std::vector<std::optional<AppSwitcherSelection>> selections;
    const platform::Subscription subscription = observer->subscribeSelection(
        sim.platform().executor().main(),
        [&](const std::optional<AppSwitcherSelection>& selection) { selections.push_back(selection); });
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari}, 1));
    advance(50ms);
    observer->stop();
    advance(1s);

    EXPECT_EQ(kinds(), std::vector{AppSwitcherEvent::Kind::appeared});
    ASSERT_EQ(selections.size(), 3u);  // the initial absent value, Safari, absent again
    EXPECT_EQ(selections[0], std::nullopt);
    EXPECT_EQ(selections[1]->ownerPID, kSafari);
    EXPECT_EQ(selections[2], std::nullopt);
    EXPECT_EQ(log.matching(QStringLiteral("INFO Stopping Cmd+Tab process switcher observation")).size(), 1);
}

TEST_F(AppSwitcherFixture, DockRelaunchDuringSessionDismissesAndFollowsTheNewDock) {
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kMail, kSafari}, 0));
    advance(50ms);
    const qint64 newDock = sim.desktop().restartDock();
    ASSERT_NE(newDock, 0);
    advance(500ms);
    EXPECT_EQ(seen.back().event.kind, AppSwitcherEvent::Kind::dismissed);

    ASSERT_TRUE(sim.desktop().showCommandTab({kTerminal}, 0));
    advance(50ms);
    EXPECT_EQ(seen.back().event.kind, AppSwitcherEvent::Kind::appeared);
    EXPECT_EQ(seen.back().event.selection->ownerPID, kTerminal);
    observer->stop();
}

TEST_F(AppSwitcherFixture, TileWithoutAddressFallsBackToItsTitle) {
    sim.faults().on("ax.copyAttributeValue").where({{QStringLiteral("attribute"), QStringLiteral("AXURL")}})
        .fail(platform::Value(qint64(platform::AXError::noValue)));
    startObserver();
    ASSERT_TRUE(sim.desktop().showCommandTab({kSafari}, 0));
    advance(50ms);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].event.selection->ownerPID, kSafari);
    EXPECT_EQ(seen[0].event.selection->bundleIdentifier, QStringLiteral("com.apple.Safari"));
    observer->stop();
}

TEST(AppSwitcherSelection, FramesCompareExactly) {
    const AppSwitcherSelection a{412, QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), {10, 20, 128, 128}};
    AppSwitcherSelection moved = a;
    moved.frame.moveLeft(10.000000000001);
    EXPECT_EQ(a, a);
    EXPECT_NE(a, moved);
}

}  // namespace
}  // namespace quellarix
