#include "PreviewServiceFixture.h"

#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "tests/Quellarix/support/SimWindows.h"

namespace previews_test {
namespace {

using quellarix::WindowEvent;
using varomint::LastWindowQuitScheduler;

class LastWindowQuitTest : public PreviewServiceTest {
protected:
    void SetUp() override {
        set(K::quitAppWhenLastWindowClosed(), true);
        startSettled();
    }

    // Advances in small steps until a debug line starting with `prefix` was written; false after `limit`.
    bool advanceUntilLine(const QString& prefix, platform::Duration limit = 5s) {
        for (platform::Duration waited{}; waited <= limit; waited += 50ms) {
            if (!logLines(prefix).isEmpty()) return true;
            advance(50ms);
        }
        return false;
    }
    bool terminalRuns() { return sim.desktop().application(kTerminal).has_value(); }
    QString detail(const QString& line) { return line.section(QStringLiteral(" - "), 1); }
};

TEST_F(LastWindowQuitTest, ClosingTheLastWindowQuitsAfterBothPhases) {
    sim.desktop().closeWindow(kShell);
    ASSERT_TRUE(advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit scheduled")));
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit eligibility")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit eligibility - context=schedule pid=610 "
                                         "bundle=com.apple.Terminal app=Terminal result=pass reason=scope-all-apps")});
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit scheduled")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit scheduled - pid=610 generation=1")});
    EXPECT_TRUE(svc().windowEventState().lastWindowQuit.pendingTasksByPID.contains(kTerminal));

    advance(700ms);  // still in the first delay
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit eligibility")).size(), 1);
    EXPECT_TRUE(terminalRuns());
    advance(100ms);  // phase A has checked and refreshed
    EXPECT_EQ(detail(logLines(QStringLiteral("[VaroMint] lastWindowQuit eligibility")).value(1)),
              QStringLiteral("context=pre-refresh pid=610 generation=1 bundle=com.apple.Terminal app=Terminal "
                             "result=pass reason=scope-all-apps"));
    EXPECT_TRUE(terminalRuns());
    advance(1100ms);
    EXPECT_EQ(detail(logLines(QStringLiteral("[VaroMint] lastWindowQuit eligibility")).value(2)),
              QStringLiteral("context=pre-terminate pid=610 generation=1 bundle=com.apple.Terminal app=Terminal "
                             "result=pass reason=scope-all-apps"));
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit terminating")),
              QStringList{QStringLiteral(
                  "[VaroMint] lastWindowQuit terminating - pid=610 generation=1 bundle=com.apple.Terminal result=true")});
    advance(1s);
    EXPECT_FALSE(terminalRuns());
    EXPECT_TRUE(svc().windowEventState().lastWindowQuit.pendingTasksByPID.isEmpty());
    EXPECT_TRUE(svc().windowEventState().lastWindowQuit.generationsByPID.isEmpty());
}

TEST_F(LastWindowQuitTest, AWindowAppearingDuringTheDelaysCancelsTheQuit) {
    sim.desktop().setWindowMinimized(kDraft, false);
    advance(2s);
    sim.desktop().closeWindow(kInbox);
    ASSERT_TRUE(advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit skipped")));
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit skipped")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit skipped - context=schedule pid=412 "
                                         "reason=windows-still-known count=1")});
    sim.desktop().closeWindow(kDraft);
    const bool scheduled = advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit scheduled"));
    ASSERT_TRUE(scheduled) << logLines().join(QLatin1Char('\n')).toStdString();
    sim.desktop().openWindow(kMail, quellarix::test::standardWindow(903, QStringLiteral("New Message")));
    advance(5s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit canceled")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit canceled - pid=412 reason=window-appeared")});
    EXPECT_TRUE(logLines(QStringLiteral("[VaroMint] lastWindowQuit terminating")).isEmpty());
    EXPECT_TRUE(sim.desktop().application(kMail).has_value());
}

TEST_F(LastWindowQuitTest, AWindowSeenWhilePhaseBWaitsForTheLibraryStopsTheQuit) {
    sim.desktop().closeWindow(kShell);
    ASSERT_TRUE(advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit scheduled")));
    advance(1700ms);  // phase B is due in about 50 ms
    // Phase B's refresh is slow; while it waits, the library reports a new window of the process.
    sim.faults().on(QStringLiteral("ax.copyAttributeValue")).where({{QStringLiteral("pid"), qint64(kTerminal)}}).delay(200ms).always();
    CapturedWindow appeared;
    appeared.id = 1402;
    appeared.ownerPID = kTerminal;
    appeared.ownerBundleID = QStringLiteral("com.apple.Terminal");
    sim.exec().main().postAfter(100ms, [this, appeared] {
        svc().windowEvents().handleWindowEvent({WindowEvent::WindowAppeared{appeared}});
    });
    advance(5s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit canceled")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit canceled - pid=610 reason=window-appeared")});
    EXPECT_TRUE(logLines(QStringLiteral("[VaroMint] lastWindowQuit terminating")).isEmpty());
    EXPECT_TRUE(terminalRuns());
}

TEST_F(LastWindowQuitTest, WithTheSettingOffNothingIsScheduled) {
    set(K::quitAppWhenLastWindowClosed(), false);
    sim.desktop().closeWindow(kShell);
    ASSERT_TRUE(advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit skipped")));
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit skipped - context=schedule pid=610 reason=setting-disabled")});
    EXPECT_TRUE(svc().windowEventState().lastWindowQuit.pendingTasksByPID.isEmpty());
}

TEST_F(LastWindowQuitTest, AnUnknownWindowDisappearingWritesNothing) {
    svc().windowEvents().handleWindowEvent({WindowEvent::WindowDisappeared{4711}});
    EXPECT_TRUE(logLines(QStringLiteral("[VaroMint] lastWindowQuit")).isEmpty());
}

TEST_F(LastWindowQuitTest, ActivatingAWindowlessApplicationCancelsItsPendingQuit) {
    sim.desktop().closeWindow(kShell);
    ASSERT_TRUE(advanceUntilLine(QStringLiteral("[VaroMint] lastWindowQuit scheduled")));
    sim.desktop().activateApplication(kTerminal);
    advance(3s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit canceled")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit canceled - pid=610 reason=windowless-app-activated")});
    EXPECT_TRUE(terminalRuns());
}

TEST_F(LastWindowQuitTest, ASecondScheduleReplacesTheFirstWithTheNextGeneration) {
    svc().lastWindowQuit().schedule(kTextEdit);
    svc().lastWindowQuit().schedule(kTextEdit);
    EXPECT_EQ(svc().windowEventState().lastWindowQuit.generationsByPID.value(kTextEdit), 2u);
    advance(4s);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit terminating")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit terminating - pid=655 generation=2 "
                                         "bundle=com.apple.TextEdit result=true")});
}

TEST_F(LastWindowQuitTest, WakeSuppressesAndCancelsThenGraceRunsFromTheEndOfRecovery) {
    svc().lastWindowQuit().schedule(kTextEdit);
    svc().windowEvents().handleWindowEvent({WindowEvent::SystemWoke{}});
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit canceled pending tasks")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit canceled pending tasks - reason=system-wake count=1")});
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit wake suppression started")),
              QStringList{QStringLiteral("[VaroMint] lastWindowQuit wake suppression started - graceSeconds=10.0")});
    svc().lastWindowQuit().schedule(kTextEdit);
    advance(15s);  // recovery still active past the grace
    svc().lastWindowQuit().schedule(kTextEdit);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit skipped")),
              (QStringList{QStringLiteral("[VaroMint] lastWindowQuit skipped - pid=655 reason=wake-recovery-active"),
                           QStringLiteral("[VaroMint] lastWindowQuit skipped - pid=655 reason=wake-recovery-active")}));
    svc().windowEvents().handleWindowEvent({WindowEvent::WakeRecoveryCompleted{}});
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit wake suppression ending")).size(), 1);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit canceled pending tasks")).size(), 1);  // none pending
    advance(9s);
    svc().lastWindowQuit().schedule(kTextEdit);
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit skipped")).value(2),
              QStringLiteral("[VaroMint] lastWindowQuit skipped - pid=655 reason=wake-grace-active"));
    advance(2s);
    svc().lastWindowQuit().schedule(kTextEdit);
    EXPECT_FALSE(svc().windowEventState().lastWindowQuit.suppressedUntil.has_value());
    EXPECT_EQ(logLines(QStringLiteral("[VaroMint] lastWindowQuit scheduled")).size(), 2);
}

TEST_F(LastWindowQuitTest, EligibilityOfTheDesksApplications) {
    const struct {
        qint32 pid;
        varomint::LastWindowQuitScope scope;
        LastWindowQuitScheduler::Eligibility expected;
    } cases[] = {
        {kFinder, varomint::LastWindowQuitScope::allApps, {false, QStringLiteral("file-manager")}},
        {kTerminal, varomint::LastWindowQuitScope::allApps, {true, QStringLiteral("scope-all-apps")}},
        {kTerminal, varomint::LastWindowQuitScope::selectedApps, {false, QStringLiteral("not-in-selected-apps")}},
        {kSafari, varomint::LastWindowQuitScope::selectedApps, {true, QStringLiteral("scope-selected-apps")}},
        {kSafari, varomint::LastWindowQuitScope::allAppsExcept, {true, QStringLiteral("scope-all-apps-except")}},
        {kMail, varomint::LastWindowQuitScope::allAppsExcept, {false, QStringLiteral("in-excluded-apps")}},
    };
    set(K::quitAppWhenLastWindowClosedBundleIds(), QSet<QString>{QStringLiteral("com.apple.Safari")});
    set(K::quitAppWhenLastWindowClosedExcludedBundleIds(), QSet<QString>{QStringLiteral("com.apple.mail")});
    for (const auto& c : cases) {
        set(K::quitAppWhenLastWindowClosedScope(), c.scope);
        EXPECT_EQ(svc().lastWindowQuit().eligibility(*running(c.pid)), c.expected) << c.pid;
    }
    set(K::quitAppWhenLastWindowClosed(), false);
    EXPECT_EQ(svc().lastWindowQuit().eligibility(*running(kTerminal)),
              (LastWindowQuitScheduler::Eligibility{false, QStringLiteral("setting-disabled")}));
}

}  // namespace
}  // namespace previews_test
