#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/system/FloatingAgentWatcher.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using quellarix::AgentWindowsEvent;
using quellarix::FloatingAgentWatcher;

namespace {

constexpr qint64 kAgent = 600;
constexpr quint32 kPicture = 6001;
constexpr quint32 kFlat = 6002;  // zero width: left out

class FloatingAgentWatcherTest : public ::testing::Test {
protected:
    FloatingAgentWatcherTest() {
        platform::sim::ApplicationState agent;
        agent.pid = kAgent;
        agent.bundleIdentifier = QStringLiteral("com.apple.PIPAgent");
        agent.name = QStringLiteral("PIPAgent");
        agent.policy = platform::Application::ActivationPolicy::accessory;
        for (const auto& [id, frame] : {std::pair{kPicture, QRectF(1400, 700, 480, 270)}, std::pair{kFlat, QRectF(0, 0, 0, 100)}}) {
            platform::sim::WindowState window;
            window.id = id;
            window.frame = frame;
            agent.windows.append(window);
        }
        EXPECT_TRUE(sim.desktop().launchApplication(agent));
        sim.exec().runUntilIdle();
        subscription = agents->subscribe([this](const AgentWindowsEvent& e) { events.push_back(e); });
    }
    void watchAgent() {
        const auto app = sim.platform().workspace().runningApplication(kAgent);
        ASSERT_TRUE(app);
        agents->watch(*app);
        sim.exec().advance(200ms);
    }

    platform::test::SimScope sim;
    std::shared_ptr<FloatingAgentWatcher> agents =
        FloatingAgentWatcher::create(sim.platform().executor().serial(QStringLiteral("com.quellarix.ax")));
    platform::Subscription subscription;
    std::vector<AgentWindowsEvent> events;
};

TEST_F(FloatingAgentWatcherTest, WatchingReadsTheFramesOnce) {
    watchAgent();
    watchAgent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (AgentWindowsEvent{qint32(kAgent), {QRectF(1400, 700, 480, 270)}}));
    EXPECT_TRUE(agents->isWatching(kAgent));
}

TEST_F(FloatingAgentWatcherTest, MovesAndResizesRereadButTitleChangesDoNot) {
    watchAgent();
    ASSERT_TRUE(sim.desktop().setWindowTitle(kPicture, QStringLiteral("Playing")));
    sim.exec().advance(200ms);
    EXPECT_EQ(events.size(), 1u);

    ASSERT_TRUE(sim.desktop().setWindowFrame(kPicture, QRectF(100, 100, 480, 270)));
    sim.exec().advance(200ms);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back().frames, QList<QRectF>{QRectF(100, 100, 480, 270)});
}

TEST_F(FloatingAgentWatcherTest, UnwatchPublishesOneEmptyListForAWatchedAgentOnly) {
    agents->unwatch(kAgent);
    EXPECT_TRUE(events.empty());

    watchAgent();
    agents->unwatch(kAgent);
    agents->unwatch(kAgent);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), (AgentWindowsEvent{qint32(kAgent), {}}));
    EXPECT_FALSE(agents->isWatching(kAgent));
}

TEST_F(FloatingAgentWatcherTest, AnAgentThatCannotBeObservedIsNotWatched) {
    sim.faults().on(QStringLiteral("ax.createObserver")).fail();
    watchAgent();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(agents->isWatching(kAgent));
}

}  // namespace
