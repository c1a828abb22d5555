// The running program's dock steps back under a floating agent's window (a picture-in-picture
// player over the dock) and rises again once the window has moved off it.

#include "DockProgramFixture.h"

#include "Platform/sim/ApplicationState.h"
#include "Platform/sim/Desktop.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

class OverlaySpaceAgentsProgramTest : public DockProgramTest {};

TEST_F(OverlaySpaceAgentsProgramTest, TheDocksSpaceStepsBackWhileAnAgentsWindowCoversTheDock) {
    launch();
    sim.exec().advance(1s);
    settle();
    ASSERT_EQ(overlaySpaceLevel(), 100) << "the dock's space stands raised";

    // A player launched after the program, its window over the bottom of the main display.
    constexpr quint32 kPlayer = 7001;
    platform::sim::ApplicationState agent;
    agent.pid = 700;
    agent.bundleIdentifier = QStringLiteral("com.apple.PIPAgent");
    agent.name = QStringLiteral("PIPAgent");
    agent.policy = platform::Application::ActivationPolicy::accessory;
    platform::sim::WindowState player;
    player.id = kPlayer;
    player.frame = QRectF(0, 640, 1440, 260);
    agent.windows.append(player);
    ASSERT_TRUE(sim.desktop().launchApplication(agent));
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(overlaySpaceLevel(), 0) << "lowered under the player";

    ASSERT_TRUE(sim.desktop().setWindowFrame(kPlayer, QRectF(0, 40, 320, 180)));
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(overlaySpaceLevel(), 100) << "raised again once the player is off the dock";
}

}  // namespace
