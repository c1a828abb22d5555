#include "Platform/core/Platform.h"
#include "Platform/exec/Queue.h"
#include "Platform/process/ProcessInfo.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/DesktopEvent.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::RunningApplication;
using platform::RunningApplicationRef;
using platform::WorkspaceNotification;
using platform::sim::ApplicationState;
using platform::sim::DesktopEvent;
using platform::sim::WindowState;
using Kind = DesktopEvent::Kind;

const char* const kNotifications[] = {
    "NSWorkspaceWillLaunchApplicationNotification",  "NSWorkspaceDidLaunchApplicationNotification",
    "NSWorkspaceDidTerminateApplicationNotification", "NSWorkspaceDidActivateApplicationNotification",
    "NSWorkspaceDidDeactivateApplicationNotification", "NSWorkspaceDidHideApplicationNotification",
    "NSWorkspaceDidUnhideApplicationNotification",   "NSWorkspaceActiveSpaceDidChangeNotification",
    "NSWorkspaceWillSleepNotification",              "NSWorkspaceDidWakeNotification",
};

// Records the workspace notifications as "Name pid" (the name without its affixes) and the
// desktop's events, as the main queue receives them.
class Recorder {
public:
    explicit Recorder(platform::test::SimScope& sim) : sim_(sim) {
        platform::Queue& main = sim.exec().main();
        for (const char* name : kNotifications)
            subscriptions_.push_back(sim.platform().workspace().observe(
                QString::fromLatin1(name), main, [this](WorkspaceNotification n) { note(n); }));
        subscriptions_.push_back(
            sim.platform().workspace().onRunningApplicationsChanged(main, [this] { log_.append(QStringLiteral("list")); }));
        subscriptions_.push_back(sim.desktop().subscribe([this](const DesktopEvent& e) { events_.append(e); }));
    }

    QStringList take() {
        sim_.exec().runUntilIdle();
        return std::exchange(log_, {});
    }
    QList<Kind> takeKinds() {
        QList<Kind> kinds;
        for (const DesktopEvent& e : std::exchange(events_, {})) kinds.append(e.kind);
        return kinds;
    }
    QList<DesktopEvent> takeEvents() { return std::exchange(events_, {}); }
    void append(const QString& line) { log_.append(line); }

private:
    void note(const WorkspaceNotification& n) {
        QString name = n.name;
        name.remove(QStringLiteral("NSWorkspace")).remove(QStringLiteral("Notification")).remove(QStringLiteral("Application"));
        if (n.application) name += QStringLiteral(" %1").arg(n.application->processIdentifier());
        log_.append(name);
    }

    platform::test::SimScope& sim_;
    std::vector<platform::Subscription> subscriptions_;
    QStringList log_;
    QList<DesktopEvent> events_;
};

ApplicationState notes() {
    ApplicationState a;
    a.pid = 900;
    a.bundleIdentifier = QStringLiteral("com.apple.Notes");
    a.name = QStringLiteral("Notes");
    a.launchDelay = 2s;
    return a;
}

WindowState window(const char* title) {
    WindowState w;
    w.title = QString::fromUtf8(title);
    w.frame = {100, 100, 400, 300};
    return w;
}

TEST(WorkspaceSequence, LaunchWindowsSleepAndWakeAreObservedInOrderOnVirtualTime) {
    platform::test::SimScope sim{"two-displays"};
    sim.expectIdle();
    auto& desktop = sim.desktop();
    auto& workspace = sim.platform().workspace();
    Recorder rec(sim);
    ASSERT_EQ(desktop.frontmostPid(), 180);  // Finder owns the front window

    ASSERT_TRUE(desktop.launchApplication(notes()));
    EXPECT_EQ(rec.take(), (QStringList{"list", "WillLaunch 900"}));
    const RunningApplicationRef app = workspace.runningApplication(900);
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->isFinishedLaunching());
    auto finished = app->observe(RunningApplication::Property::isFinishedLaunching, sim.exec().main(),
                                 [&] { rec.append(QStringLiteral("kvo finished")); });

    sim.exec().advance(1999ms);
    EXPECT_TRUE(rec.take().isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(rec.take(), (QStringList{"kvo finished", "DidLaunch 900"}));
    EXPECT_TRUE(app->isFinishedLaunching());
    EXPECT_EQ(rec.takeKinds(), (QList<Kind>{Kind::applicationWillLaunch, Kind::applicationFinishedLaunching}));

    ASSERT_TRUE(app->activate());
    EXPECT_EQ(rec.take(), (QStringList{"DidDeactivate 180", "DidActivate 900"}));
    EXPECT_TRUE(app->isActive());
    EXPECT_EQ(workspace.frontmostApplication(), app);
    EXPECT_EQ(rec.takeKinds(), (QList<Kind>{Kind::applicationActivated}));  // no window to focus yet

    ASSERT_TRUE(desktop.openWindow(900, window("A")));
    ASSERT_TRUE(desktop.openWindow(900, window("B")));
    const QList<DesktopEvent> opened = rec.takeEvents();
    ASSERT_EQ(opened.size(), 6);
    const quint32 a = opened[0].windowId;
    const quint32 b = opened[3].windowId;
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_NE(opened[0].elementId, opened[3].elementId);
    for (int i : {0, 3}) EXPECT_EQ(opened[i].kind, Kind::windowCreated);
    for (int i : {1, 4}) EXPECT_EQ(opened[i].kind, Kind::focusedWindowChanged);
    EXPECT_EQ(opened[4].windowId, b);
    EXPECT_EQ(desktop.windowOrder().mid(0, 2), (QList<quint32>{b, a}));
    EXPECT_EQ(desktop.windowWithElement(900, opened[3].elementId)->id, b);

    ASSERT_TRUE(desktop.setWindowMinimized(b, true));
    const QList<DesktopEvent> minimized = rec.takeEvents();
    ASSERT_EQ(minimized.size(), 3);
    EXPECT_EQ(minimized[0].kind, Kind::windowMinimized);
    EXPECT_EQ(minimized[1].kind, Kind::focusedWindowChanged);
    EXPECT_EQ(minimized[1].windowId, a);
    EXPECT_FALSE(desktop.isOnScreen(b));

    ASSERT_TRUE(desktop.closeWindow(a));
    const QList<DesktopEvent> closed = rec.takeEvents();
    ASSERT_EQ(closed.size(), 1);  // the minimized one cannot take the focus
    EXPECT_EQ(closed[0].kind, Kind::windowDestroyed);
    EXPECT_EQ(closed[0].elementId, opened[0].elementId);
    EXPECT_EQ(desktop.focusedWindow(900), 0u);
    EXPECT_FALSE(desktop.window(a));

    const auto uptime = sim.clock().uptime();
    const auto continuous = sim.clock().continuous();
    bool sleptInBetween = false;
    auto probe = desktop.subscribe([&](const DesktopEvent& e) {
        if (e.kind == Kind::willSleep) sleptInBetween = desktop.isSleeping();
    });
    desktop.systemSleep(1h);
    EXPECT_TRUE(sleptInBetween);
    EXPECT_FALSE(desktop.isSleeping());
    EXPECT_EQ(rec.take(), (QStringList{"WillSleep", "DidWake"}));
    EXPECT_EQ(rec.takeKinds(), (QList<Kind>{Kind::willSleep, Kind::didWake}));
    EXPECT_EQ(sim.clock().uptime(), uptime);
    EXPECT_EQ(sim.clock().continuous(), continuous + 1h);
}

TEST(WorkspaceSequence, EndingAnApplicationFollowsItsRefusalAndARelaunchIsANewObject) {
    struct Case {
        const char* what;
        bool refuses;
        bool force;
        bool ends;
    };
    const Case cases[] = {
        {"a quit request", false, false, true},
        {"a refused quit request", true, false, false},
        {"a forced end of a refusing one", true, true, true},
    };
    for (const Case& c : cases) {
        platform::test::SimScope sim{"two-displays"};
        Recorder rec(sim);
        ApplicationState app = notes();
        app.launchDelay = {};
        app.refusesTerminate = c.refuses;
        ASSERT_TRUE(sim.desktop().launchApplication(app));
        rec.take();
        const RunningApplicationRef first = sim.platform().workspace().runningApplication(900);
        ASSERT_TRUE(first);
        EXPECT_TRUE(c.force ? first->forceTerminate() : first->terminate()) << c.what;
        const QStringList ended{"list", "DidTerminate 900"};
        EXPECT_EQ(rec.take(), c.ends ? ended : QStringList()) << c.what;
        EXPECT_EQ(first->isTerminated(), c.ends) << c.what;
        EXPECT_EQ(sim.desktop().application(900).has_value(), !c.ends) << c.what;
        if (!c.ends) continue;
        EXPECT_FALSE(first->activate()) << c.what;  // a dead launch no longer reaches the pid
        ASSERT_TRUE(sim.desktop().launchApplication(app));
        const RunningApplicationRef second = sim.platform().workspace().runningApplication(900);
        ASSERT_TRUE(second);
        EXPECT_NE(second, first) << c.what;
        EXPECT_TRUE(first->isTerminated());
    }
}

TEST(WorkspaceSequence, ACrashDuringLaunchCancelsItsCompletion) {
    platform::test::SimScope sim{"two-displays"};
    Recorder rec(sim);
    ApplicationState app = notes();
    app.windows.append(window("Launch window"));
    ASSERT_TRUE(sim.desktop().launchApplication(app));
    ASSERT_TRUE(sim.desktop().crashApplication(900));
    sim.exec().advance(5s);
    EXPECT_EQ(rec.take(), (QStringList{"list", "WillLaunch 900", "list", "DidTerminate 900"}));
    EXPECT_EQ(rec.takeKinds(), (QList<Kind>{Kind::applicationWillLaunch, Kind::applicationTerminated}));
}

TEST(WorkspaceSequence, ActivationHidingSpacesAndPolicyReachTheWorkspace) {
    platform::test::SimScope sim;  // default: Finder frontmost, Safari's second window on space 5
    auto& desktop = sim.desktop();
    Recorder rec(sim);
    const RunningApplicationRef mail = sim.platform().workspace().runningApplication(412);
    ASSERT_TRUE(mail);
    int policyChanges = 0;
    auto policy = mail->observe(RunningApplication::Property::activationPolicy, sim.exec().main(), [&] { ++policyChanges; });

    ASSERT_TRUE(mail->activate());
    EXPECT_EQ(rec.take(), (QStringList{"DidDeactivate 180", "DidActivate 412"}));
    EXPECT_EQ(rec.takeKinds(), (QList<Kind>{Kind::applicationActivated, Kind::focusedWindowChanged, Kind::mainWindowChanged}));
    EXPECT_EQ(desktop.windowOrder().first(), 901u);

    ASSERT_TRUE(mail->hide());  // activation passes to the owner of the front remaining window
    EXPECT_EQ(rec.take(), (QStringList{"DidHide 412", "DidDeactivate 412", "DidActivate 180"}));
    EXPECT_TRUE(mail->isHidden());
    EXPECT_FALSE(desktop.isOnScreen(901));
    ASSERT_TRUE(mail->unhide());
    EXPECT_EQ(rec.take(), (QStringList{"DidUnhide 412"}));

    EXPECT_FALSE(desktop.isOnScreen(1202));
    ASSERT_TRUE(desktop.switchToSpace(5));
    EXPECT_EQ(rec.take(), (QStringList{"ActiveSpaceDidChange"}));
    EXPECT_TRUE(desktop.isOnScreen(1202));
    EXPECT_FALSE(desktop.switchToSpace(99));

    ASSERT_TRUE(desktop.setActivationPolicy(412, platform::Application::ActivationPolicy::accessory));
    rec.take();
    EXPECT_EQ(policyChanges, 1);
    EXPECT_EQ(mail->activationPolicy(), platform::Application::ActivationPolicy::accessory);
}

TEST(WorkspaceSequence, OpenURLIsJournaled) {
    platform::test::SimScope sim;
    EXPECT_TRUE(sim.platform().workspace().openURL(QUrl(QStringLiteral("https://example.com/a"))));
    const auto entries = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].fields.value(QStringLiteral("url")).toString().value_or(QString()), QStringLiteral("https://example.com/a"));
}

}  // namespace

namespace {

// The process table follows the desktop: a launched application's process exists until it ends.
TEST(SimProcessTableTest, FollowsLaunchesAndTerminations) {
    platform::test::SimScope sim;
    platform::sim::ApplicationState app;
    app.pid = 4242;
    app.bundleIdentifier = QStringLiteral("com.example.notes");
    app.name = QStringLiteral("Notes");
    app.path = QStringLiteral("/Applications/Notes.app");
    ASSERT_FALSE(sim.platform().processInfo().exists(4242));
    ASSERT_TRUE(sim.desktop().launchApplication(app));
    EXPECT_TRUE(sim.platform().processInfo().exists(4242));
    EXPECT_EQ(sim.platform().processInfo().executablePath(4242), QStringLiteral("/Applications/Notes.app/Contents/MacOS/Notes"));
    ASSERT_TRUE(sim.desktop().terminateApplication(4242));
    sim.exec().runUntilIdle();
    EXPECT_FALSE(sim.platform().processInfo().exists(4242));
}

}  // namespace
