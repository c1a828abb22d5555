#include "VaroMint_Pro/dock/interaction/PinchGestureMonitor.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace varomint;

namespace {

using M = PinchGestureMonitor;

// The monitor fed as the gesture tap would feed it; fired handlers and haptics are recorded.
class PinchGestureMonitorTest : public ::testing::Test {
protected:
    PinchGestureMonitorTest() : monitor([this](bool on) { tapOn = on; }, [this] { ++haptics; }) {}
    M::Ticket hover(bool guard = true) {
        return monitor.registerHandlers({.guard = [this, guard] { return guard && guardAnswer; },
                                         .pinchIn = [this] { fired << QStringLiteral("in"); },
                                         .pinchOut = [this] { fired << QStringLiteral("out"); }});
    }
    void began() { monitor.handleGestureEvent(M::kZoomGestureType, M::kPhaseBegan, 0); }
    void change(double delta) { monitor.handleGestureEvent(M::kZoomGestureType, 4, delta); }
    void ended() { monitor.handleGestureEvent(M::kZoomGestureType, M::kPhaseEnded, 0); }
    void pinch(std::initializer_list<double> deltas) {
        began();
        for (double d : deltas) change(d);
        ended();
    }

    M monitor;
    bool tapOn = false;
    bool guardAnswer = true;
    int haptics = 0;
    QStringList fired;
};

TEST_F(PinchGestureMonitorTest, APinchFiresOncePastAQuarterEitherWay) {
    hover();
    EXPECT_TRUE(tapOn);
    began();
    change(-0.1);
    change(-0.1);
    EXPECT_TRUE(fired.isEmpty());
    change(-0.1);
    EXPECT_EQ(fired, QStringList{"in"}) << "on the third change, at -0.3";
    change(-0.5);
    ended();
    EXPECT_EQ(fired, QStringList{"in"}) << "one action per gesture";

    pinch({0.2, -0.3, 0.34});  // -0.1 .. 0.24: within the band
    pinch({0.25});             // exactly a quarter: nothing
    pinch({-0.25});
    EXPECT_EQ(fired, QStringList{"in"});
    pinch({0.3});
    EXPECT_EQ(fired, (QStringList{"in", "out"}));
    EXPECT_EQ(haptics, 2);
}

TEST_F(PinchGestureMonitorTest, OtherGesturesAndRefusedOnesDoNothing) {
    hover();
    began();
    monitor.handleGestureEvent(5, 4, -1.0);  // a rotation
    ended();
    EXPECT_TRUE(fired.isEmpty());

    guardAnswer = false;
    began();
    change(-0.3);
    guardAnswer = true;
    change(0.9);
    change(0.1);
    ended();
    EXPECT_TRUE(fired.isEmpty()) << "a refused threshold spends the gesture";
    EXPECT_EQ(haptics, 0);
    pinch({0.3});
    EXPECT_EQ(fired, QStringList{"out"}) << "the next gesture can fire again";
}

TEST_F(PinchGestureMonitorTest, LeavingTheTileDuringAPinchKeepsItsHandlersUntilTheEnd) {
    const M::Ticket ticket = hover();
    began();
    monitor.unregister(ticket);
    EXPECT_TRUE(tapOn);
    change(-0.3);
    EXPECT_EQ(fired, QStringList{"in"});
    ended();
    EXPECT_FALSE(tapOn);
    pinch({-0.4});
    EXPECT_EQ(fired, QStringList{"in"}) << "nothing hovered: nothing fires";

    // A gesture begun with nothing registered fires nothing, even when a tile is entered during it.
    began();
    hover();
    change(-0.4);
    ended();
    EXPECT_EQ(fired, QStringList{"in"});
}

}  // namespace
