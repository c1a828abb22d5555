#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

using namespace std::chrono_literals;
using namespace varomint;

namespace {

// One step of a press: wait, then move the pointer to x (0 is where the press began).
struct Step {
    std::chrono::milliseconds wait;
    double x;
};

struct PressCase {
    const char* name;
    std::vector<Step> moves;
    std::chrono::milliseconds holdBeforeRelease;
    bool withLongPress;
    int taps;
    int longPresses;
    std::optional<std::chrono::milliseconds> longPressAt;  // since the press began
};

class PressGestureThresholds : public testing::TestWithParam<PressCase> {};

TEST_P(PressGestureThresholds, DecidesBetweenTapLongPressAndDrag) {
    const PressCase& c = GetParam();
    platform::test::SimScope sim;
    int taps = 0, longPresses = 0;
    std::optional<std::chrono::milliseconds> firedAt;
    auto elapsed = 0ms;
    std::function<void()> longPress;
    if (c.withLongPress) longPress = [&] { ++longPresses; firedAt = elapsed; };
    DockLongPressModifier press(0.3, [&] { ++taps; }, longPress, nullptr);
    press.changed({0, 0});
    // Time is advanced in 10 ms slices so the moment the long press fires is seen.
    const auto advance = [&](std::chrono::milliseconds d) {
        for (auto t = 0ms; t < d; t += 10ms) {
            elapsed += 10ms;
            sim.exec().advance(10ms);
        }
    };
    for (const Step& s : c.moves) {
        advance(s.wait);
        press.changed({s.x, 0});
    }
    advance(c.holdBeforeRelease);
    press.ended();
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(longPresses, c.longPresses);
    EXPECT_EQ(firedAt, c.longPressAt);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressGestureThresholds,
    testing::Values(
        PressCase{"QuickClickTaps", {}, 100ms, true, 1, 0, std::nullopt},
        PressCase{"HoldingStillFiresAtTheDelayAndSwallowsTheTap", {}, 500ms, true, 0, 1, 300ms},
        PressCase{"JitterOfTwoPointsNeverRestarts", {{200ms, 2}, {50ms, -2}}, 250ms, true, 0, 1, 300ms},
        PressCase{"EarlyMoveRestartsTheHold", {{200ms, 3}}, 400ms, true, 0, 1, 500ms},
        PressCase{"EachEarlyMoveRestartsAgain", {{100ms, 3}, {150ms, 6}}, 400ms, true, 0, 1, 550ms},
        // The hold is measured from the press start: after 0.3 s a move cancels instead of restarting.
        PressCase{"MoveAfterTheDelayCancelsTheLongPress", {{200ms, 3}, {150ms, 6}}, 500ms, true, 1, 0, std::nullopt},
        PressCase{"BetweenTwoAndSixPointsLateStillTaps", {{200ms, 3}, {150ms, 8}}, 100ms, true, 1, 0, std::nullopt},
        PressCase{"MoreThanSixPointsLateIsADrag", {{200ms, 3}, {150ms, 9.5}}, 100ms, true, 0, 0, std::nullopt},
        PressCase{"MovingQuicklyAndReleasingStillTaps", {{50ms, 20}, {50ms, 40}}, 50ms, true, 1, 0, std::nullopt},
        PressCase{"WithoutLongPressNothingFires", {}, 800ms, false, 1, 0, std::nullopt},
        PressCase{"WithoutLongPressALateFarMoveIsADrag", {{400ms, 7}}, 10ms, false, 0, 0, std::nullopt},
        PressCase{"WithoutLongPressAnEarlyFarMoveTaps", {{100ms, 30}}, 10ms, false, 1, 0, std::nullopt}),
    [](const testing::TestParamInfo<PressCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(DockPressGestures, DidLongPressOutlivesTheReleaseByOneMainQueueTurn) {
    platform::test::SimScope sim;
    int longPresses = 0;
    DockLongPressModifier press(0.3, nullptr, [&] { ++longPresses; }, nullptr);
    press.changed({0, 0});
    sim.exec().advance(300ms);
    EXPECT_EQ(longPresses, 1);
    EXPECT_TRUE(press.isPressed()) << "the long press fires while the button is down";
    press.ended();
    EXPECT_TRUE(press.didLongPress()) << "the tile's own click handling still sees it";
    sim.exec().advance(0ms);
    EXPECT_FALSE(press.didLongPress());

    // A new press clears it at once, even with the previous reset still queued.
    press.changed({0, 0});
    sim.exec().advance(300ms);
    press.ended();
    press.changed({0, 0});
    EXPECT_FALSE(press.didLongPress());
    press.ended();
}

TEST(DockPressGestures, ACancelledPressRunsNeitherActionAndClearsThePressedLook) {
    platform::test::SimScope sim;
    int taps = 0, longPresses = 0;
    std::vector<bool> pressed;
    DockLongPressModifier press(0.3, [&] { ++taps; }, [&] { ++longPresses; }, [&](bool p) { pressed.push_back(p); });
    press.changed({0, 0});
    sim.exec().advance(100ms);
    press.cancelled();
    sim.exec().advance(1s);
    press.ended();  // no end arrives after a cancel; a stray one changes nothing
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
    EXPECT_FALSE(press.isPressed());
}

}  // namespace
