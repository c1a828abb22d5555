#include "VaroMint_Pro/dock/interaction/PinchGestureTap.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/input/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

class PinchGestureTapTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    PinchGestureTap tap{platform::Platform::current()};
    QStringList fired;

    PinchGestureMonitor::Ticket registerTile() {
        return tap.monitor().registerHandlers(
            {.guard = [] { return true; }, .pinchIn = [this] { fired.append("in"); }, .pinchOut = [this] { fired.append("out"); }});
    }
    void gesture(std::int64_t phase, double delta = 0, std::int64_t type = PinchGestureMonitor::kZoomGestureType) {
        sim.keyboard().post({.type = platform::kCGEventGesture, .gestureType = type, .gesturePhase = phase, .magnification = delta});
    }
    void setInputMonitoring(platform::sim::PermissionStatus status) {
        auto permissions = sim.desktop().permissions();
        permissions.inputMonitoring = status;
        sim.desktop().setPermissions(permissions);
    }
};

TEST_F(PinchGestureTapTest, APinchOnTheSystemsGestureStreamFiresTheRegisteredTilesAction) {
    EXPECT_EQ(sim.keyboard().tapCount(), 0);  // nothing is watched before a tile asks
    const PinchGestureMonitor::Ticket ticket = registerTile();
    EXPECT_EQ(sim.keyboard().enabledTapCount(), 1);
    gesture(PinchGestureMonitor::kPhaseBegan);
    gesture(2, 0.2, 6);  // a rotation is no pinch
    gesture(2, 0.2);
    gesture(2, 0.1);  // past +0.25: out, once
    gesture(2, -0.9);
    gesture(PinchGestureMonitor::kPhaseEnded);
    EXPECT_EQ(fired, QStringList{"out"});

    tap.monitor().unregister(ticket);
    EXPECT_EQ(sim.keyboard().enabledTapCount(), 0);  // off while no tile is hovered
    EXPECT_EQ(sim.keyboard().tapCount(), 1);
    registerTile();
    EXPECT_EQ(sim.keyboard().enabledTapCount(), 1);  // the same tap, on again
    EXPECT_EQ(sim.keyboard().tapCount(), 1);

    sim.keyboard().disableTaps();  // the system switched it off for a slow answer
    EXPECT_EQ(sim.keyboard().enabledTapCount(), 1);
}

TEST_F(PinchGestureTapTest, ARefusedTapIsAskedForEachSecondWhileATileWaits) {
    setInputMonitoring(platform::sim::PermissionStatus::denied);
    const PinchGestureMonitor::Ticket ticket = registerTile();
    EXPECT_FALSE(tap.hasTap());
    sim.exec().advance(1s);
    EXPECT_FALSE(tap.hasTap());
    setInputMonitoring(platform::sim::PermissionStatus::granted);
    sim.exec().advance(1s);
    ASSERT_TRUE(tap.hasTap());
    gesture(PinchGestureMonitor::kPhaseBegan);
    gesture(2, -0.3);
    EXPECT_EQ(fired, QStringList{"in"});

    PinchGestureTap other{platform::Platform::current()};
    setInputMonitoring(platform::sim::PermissionStatus::denied);
    const auto waiting = other.monitor().registerHandlers({.pinchIn = [] {}});
    other.monitor().unregister(waiting);
    setInputMonitoring(platform::sim::PermissionStatus::granted);
    sim.exec().advance(3s);
    EXPECT_FALSE(other.hasTap());  // no tile waits any more: no tap is made
    (void)ticket;
}

}  // namespace
}  // namespace varomint
