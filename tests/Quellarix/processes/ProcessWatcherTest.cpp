#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/workspace/Workspace.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/FloatingAgentWatcher.h"
#include "Quellarix/system/ProcessWatcher.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace std::chrono_literals;
using platform::sim::ApplicationState;
using quellarix::ProcessEvent;
using quellarix::ProcessWatcher;
using Policy = platform::Application::ActivationPolicy;

namespace {

constexpr qint64 kFinder = 180;
constexpr qint64 kNew = 500;
constexpr qint64 kAgent = 600;

platform::sim::Scenario scenario() {
    static const QByteArray json = R"({
      "format": "varomint-sim-scenario/1", "name": "processes",
      "displays": [{"id": 1, "uuid": "D-ONE", "bounds": [0, 0, 1920, 1080], "main": true}],
      "spaces": [{"display": 1, "current": 1, "spaces": [{"id": 1, "type": 0}, {"id": 5, "type": 0}]}],
      "applications": [
        {"pid": 180, "bundleIdentifier": "com.apple.finder", "name": "Finder"},
        {"pid": 190, "bundleIdentifier": "com.apple.Terminal", "name": "Terminal"}
      ],
      "frontmost": 180
    })";
    auto parsed = platform::sim::Scenario::parse(json);
    EXPECT_TRUE(parsed.has_value()) << (parsed ? QString() : parsed.error()).toStdString();
    return parsed.value_or(platform::sim::Scenario{});
}

QString describe(const ProcessEvent& event) {
    return std::visit(
        [](const auto& e) -> QString {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, ProcessEvent::ApplicationWillLaunch>)
                return QStringLiteral("willLaunch %1").arg(e.application->processIdentifier());
            else if constexpr (std::is_same_v<E, ProcessEvent::ApplicationLaunched>)
                return QStringLiteral("launched %1").arg(e.application->processIdentifier());
            else if constexpr (std::is_same_v<E, ProcessEvent::ApplicationTerminated>)
                return QStringLiteral("terminated %1").arg(e.pid);
            else if constexpr (std::is_same_v<E, ProcessEvent::ApplicationActivated>)
                return QStringLiteral("activated %1").arg(e.application->processIdentifier());
            else if constexpr (std::is_same_v<E, ProcessEvent::ApplicationDeactivated>)
                return QStringLiteral("deactivated %1").arg(e.application->processIdentifier());
            else
                return QStringLiteral("spaceChanged");
        },
        event.payload);
}

ApplicationState app(qint64 pid, const char* bundleIdentifier, Policy policy, std::chrono::seconds launchDelay) {
    ApplicationState a;
    a.pid = pid;
    a.bundleIdentifier = QString::fromLatin1(bundleIdentifier);
    a.name = a.bundleIdentifier;
    a.policy = policy;
    a.launchDelay = launchDelay;
    return a;
}

class ProcessWatcherTest : public ::testing::Test {
protected:
    ProcessWatcherTest() {
        QObject::connect(&watcher, &ProcessWatcher::events, [this](const ProcessEvent& e) { seen << describe(e); });
    }
    void launch(const ApplicationState& a) {
        ASSERT_TRUE(sim.desktop().launchApplication(a));
        sim.exec().runUntilIdle();
    }

    platform::test::SimScope sim{scenario()};
    ProcessWatcher watcher;
    QStringList seen;
};

TEST_F(ProcessWatcherTest, ApplicationsRunningAtTheStartOnlyReportTheirEnd) {
    sim.exec().runUntilIdle();
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_TRUE(sim.desktop().terminateApplication(kFinder));
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, QStringList{"terminated 180"});
}

TEST_F(ProcessWatcherTest, LaunchSequences) {
    struct Case {
        const char* name;
        std::chrono::seconds launchDelay;
        std::chrono::seconds quitAfter;  // 0: keeps running
        QStringList expected;            // after 200 s
    };
    const Case cases[] = {
        {"finished on arrival", 0s, 0s, {"launched 500"}},
        {"finishes after 5 s", 5s, 0s, {"willLaunch 500", "launched 500"}},
        {"never finishes in time", 100s, 0s, {"willLaunch 500", "launched 500"}},
        {"quits while launching", 100s, 10s, {"willLaunch 500", "terminated 500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::SimScope local{scenario()};
        ProcessWatcher localWatcher;
        QStringList events;
        QObject::connect(&localWatcher, &ProcessWatcher::events, [&](const ProcessEvent& e) { events << describe(e); });
        ASSERT_TRUE(local.desktop().launchApplication(app(kNew, "com.example.new", Policy::regular, c.launchDelay)));
        if (c.quitAfter > 0s) {
            local.exec().advance(c.quitAfter);
            ASSERT_TRUE(local.desktop().terminateApplication(kNew));
        }
        local.exec().advance(29s);
        if (c.launchDelay == 100s && c.quitAfter == 0s) {
            EXPECT_EQ(events, QStringList{"willLaunch 500"});
        }
        local.exec().advance(171s);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(ProcessWatcherTest, AnAccessoryCountsOnlyWhenItTurnsRegularWithinTwoMinutes) {
    launch(app(kNew, "com.example.helper", Policy::accessory, 0s));
    ASSERT_TRUE(sim.desktop().launchApplication(app(kNew + 1, "com.example.late", Policy::accessory, 0s)));
    sim.exec().advance(60s);
    EXPECT_TRUE(seen.isEmpty());

    ASSERT_TRUE(sim.desktop().setActivationPolicy(kNew, Policy::regular));
    sim.exec().advance(61s);
    ASSERT_TRUE(sim.desktop().setActivationPolicy(kNew + 1, Policy::regular));
    sim.exec().advance(10s);
    EXPECT_EQ(seen, QStringList{"launched 500"});
}

TEST_F(ProcessWatcherTest, FloatingAgentsAreReportedLaunchedNeverLaunching) {
    watcher.setFloatingAgentBundleIDs(quellarix::defaultFloatingAgentBundleIDs());
    ASSERT_TRUE(sim.desktop().launchApplication(app(kAgent, "com.apple.PIPAgent", Policy::accessory, 2s)));
    sim.exec().advance(5s);
    ASSERT_TRUE(sim.desktop().terminateApplication(kAgent));
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, (QStringList{"launched 600", "terminated 600"}));
    EXPECT_EQ(watcher.floatingAgentApplications().size(), 0);
}

TEST_F(ProcessWatcherTest, WithoutFloatingAgentIdentifiersAnAgentDoesNotCount) {
    launch(app(kAgent, "com.apple.PIPAgent", Policy::accessory, 0s));
    ASSERT_TRUE(sim.desktop().terminateApplication(kAgent));
    sim.exec().runUntilIdle();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(watcher.floatingAgentApplications().isEmpty());
}

TEST_F(ProcessWatcherTest, FloatingAgentQueries) {
    launch(app(kAgent, "com.apple.screencaptureui", Policy::accessory, 0s));
    const auto agent = sim.platform().workspace().runningApplication(kAgent);
    ASSERT_TRUE(agent);
    EXPECT_FALSE(watcher.isFloatingAgent(*agent));
    watcher.setFloatingAgentBundleIDs(quellarix::defaultFloatingAgentBundleIDs());
    EXPECT_TRUE(watcher.isFloatingAgent(*agent));
    ASSERT_EQ(watcher.floatingAgentApplications().size(), 1);
    EXPECT_EQ(watcher.floatingAgentApplications().first()->processIdentifier(), kAgent);
    QList<qint32> regular;
    for (const auto& a : watcher.regularApplications()) regular << a->processIdentifier();
    EXPECT_FALSE(regular.contains(kAgent));
    EXPECT_TRUE(regular.contains(kFinder));
}

TEST_F(ProcessWatcherTest, ActivationOfRegularApplicationsOnly) {
    ASSERT_TRUE(sim.desktop().activateApplication(190));
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, (QStringList{"deactivated 180", "activated 190"}));
    ASSERT_TRUE(watcher.frontmostApplication());
    EXPECT_EQ(watcher.frontmostApplication()->processIdentifier(), 190);

    launch(app(kNew, "com.example.helper", Policy::accessory, 0s));
    seen.clear();
    ASSERT_TRUE(sim.desktop().activateApplication(kNew));
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, QStringList{"deactivated 190"});
    EXPECT_EQ(watcher.frontmostApplication()->processIdentifier(), 190);
}

TEST_F(ProcessWatcherTest, EverySpaceChangeIsReported) {
    ASSERT_TRUE(sim.desktop().switchToSpace(5));
    sim.exec().runUntilIdle();
    ASSERT_TRUE(sim.desktop().switchToSpace(1));
    sim.exec().runUntilIdle();
    EXPECT_EQ(seen, (QStringList{"spaceChanged", "spaceChanged"}));
}

}  // namespace
