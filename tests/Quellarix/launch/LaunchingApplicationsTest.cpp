#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quellarix::LaunchingApplications;

constexpr qint32 kMail = 412;  // of the default desktop

enum class Step { willLaunch, launched, windowAppeared, launching, notLaunching };

struct Action {
    platform::Duration at;  // since the case began
    Step step;
};

struct TimeoutCase {
    const char* name;
    std::vector<Action> actions;
};

class LaunchingApplicationsTest : public ::testing::Test {
protected:
    platform::test::SimScope sim{"default"};
    const std::shared_ptr<quellarix::WindowTracker> tracker = quellarix::WindowTracker::create(sim.platform());
};

TEST_F(LaunchingApplicationsTest, AnApplicationLeavesAtItsTimeOutOrItsFirstWindow) {
    const TimeoutCase cases[] = {
        {"a notice alone: out 30 s after it",
         {{0s, Step::willLaunch}, {29900ms, Step::launching}, {30100ms, Step::notLaunching}}},
        {"a finished launch: out 3 s after it",
         {{0s, Step::willLaunch}, {1s, Step::launched}, {3900ms, Step::launching}, {4100ms, Step::notLaunching}}},
        {"a late finished launch: out 3 s after it, past the notice's 30 s",
         {{0s, Step::willLaunch}, {28s, Step::launched}, {30900ms, Step::launching}, {31100ms, Step::notLaunching}}},
        {"a second notice: the first one's time-out stands",
         {{0s, Step::willLaunch}, {20s, Step::willLaunch}, {29900ms, Step::launching}, {30100ms, Step::notLaunching}}},
        {"a window: out at once; a new notice starts 30 s afresh",
         {{0s, Step::willLaunch},
          {1s, Step::windowAppeared},
          {1s, Step::notLaunching},
          {2s, Step::willLaunch},
          {31s, Step::launching},
          {32100ms, Step::notLaunching}}},
        {"a finished launch without a notice: never launching",
         {{0s, Step::launched}, {0s, Step::notLaunching}, {5s, Step::notLaunching}}},
    };
    const platform::RunningApplicationRef mail = sim.platform().workspace().runningApplication(kMail);
    ASSERT_TRUE(mail);
    for (const TimeoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchingApplications launching(sim.platform().executor().main(), *tracker);
        const platform::Duration start = sim.clock().uptime();
        for (const Action& action : c.actions) {
            sim.exec().advanceTo(start + action.at);
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(action.at).count();
            switch (action.step) {
            case Step::willLaunch: launching.willLaunch(mail); break;
            case Step::launched: EXPECT_TRUE(launching.launched(mail)); break;
            case Step::windowAppeared: launching.remove(kMail); break;
            case Step::launching:
                EXPECT_TRUE(launching.contains(*mail)) << "at " << at << " ms";
                EXPECT_EQ(launching.applications().size(), 1) << "at " << at << " ms";
                break;
            case Step::notLaunching:
                EXPECT_FALSE(launching.contains(*mail)) << "at " << at << " ms";
                EXPECT_TRUE(launching.applications().isEmpty()) << "at " << at << " ms";
                break;
            }
        }
    }
}

TEST_F(LaunchingApplicationsTest, OnlyARealChangeIsAnnounced) {
    const platform::RunningApplicationRef mail = sim.platform().workspace().runningApplication(kMail);
    ASSERT_TRUE(mail);
    LaunchingApplications launching(sim.platform().executor().main(), *tracker);
    int changes = 0;
    QObject::connect(&launching, &LaunchingApplications::changed, [&] { ++changes; });

    EXPECT_TRUE(launching.willLaunch(mail));
    EXPECT_FALSE(launching.willLaunch(mail));
    EXPECT_TRUE(launching.launched(mail));
    launching.remove(180);  // never launching
    EXPECT_EQ(changes, 1);
    launching.remove(kMail);
    EXPECT_EQ(changes, 2);
}

TEST_F(LaunchingApplicationsTest, AnExcludedApplicationNeverLaunches) {
    const platform::RunningApplicationRef mail = sim.platform().workspace().runningApplication(kMail);
    ASSERT_TRUE(mail);
    tracker->setExcludedBundleIDs({QStringLiteral("com.apple.mail")});
    LaunchingApplications launching(sim.platform().executor().main(), *tracker);
    EXPECT_FALSE(launching.willLaunch(mail));
    EXPECT_FALSE(launching.launched(mail));
    EXPECT_FALSE(launching.contains(*mail));
}

}  // namespace
