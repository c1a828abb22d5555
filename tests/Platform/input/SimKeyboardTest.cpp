#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CGEventData;
using platform::TapLocation;
using platform::TapOptions;
using platform::TapPlacement;

constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kLeftOption = 58;
constexpr std::uint16_t kRightShift = 60;
const std::uint64_t kKeyMask = platform::eventMaskFor(platform::kCGEventKeyDown) | platform::eventMaskFor(platform::kCGEventKeyUp);

class SimKeyboardTest : public ::testing::Test {
protected:
    platform::Input& input() { return sim.platform().input(); }
    int delivered() { return sim.journal().count(QStringLiteral("input.keyDelivered")); }

    // A tap that records which tap saw what and drops the key codes in `drop`.
    std::shared_ptr<platform::EventTap> recordingTap(const char* name, std::uint64_t mask, QList<std::uint16_t> drop = {},
                                                     TapPlacement placement = TapPlacement::headInsert,
                                                     TapOptions options = TapOptions::defaultTap) {
        return input().createTap(TapLocation::session, placement, options, mask,
                                 [this, name, drop](const CGEventData& e) -> std::optional<CGEventData> {
                                     seen.push_back({name, e});
                                     if (drop.contains(e.keyCode)) return std::nullopt;
                                     return e;
                                 });
    }

    struct Seen {
        std::string tap;
        CGEventData event;
    };
    platform::test::SimScope sim;
    std::vector<Seen> seen;
};

TEST_F(SimKeyboardTest, TapsAreAskedNewestHeadFirstAndADroppedKeyReachesNoOneElse) {
    auto older = recordingTap("older", kKeyMask);
    auto tail = recordingTap("tail", kKeyMask, {}, TapPlacement::tailAppend);
    auto newer = recordingTap("newer", kKeyMask, {kTab});

    sim.keyboard().keyDown(12);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].tap, "newer");
    EXPECT_EQ(seen[1].tap, "older");
    EXPECT_EQ(seen[2].tap, "tail");
    EXPECT_EQ(delivered(), 1);

    seen.clear();
    sim.keyboard().keyDown(kTab);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tap, "newer");
    EXPECT_EQ(delivered(), 1) << "a dropped key never reaches the application";
}

TEST_F(SimKeyboardTest, ATapSeesOnlyItsEventTypesAndNothingWhileDisabledOrAfterInvalidation) {
    auto flags = recordingTap("flags", platform::eventMaskFor(platform::kCGEventFlagsChanged));
    sim.keyboard().key(kTab);
    EXPECT_TRUE(seen.empty());

    sim.keyboard().pressModifier(kLeftOption);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event.type, platform::kCGEventFlagsChanged);
    EXPECT_EQ(seen[0].event.keyCode, kLeftOption);
    EXPECT_EQ(seen[0].event.flags, platform::kCGEventFlagMaskAlternate | 0x20);

    flags->setEnabled(false);
    sim.keyboard().releaseModifier(kLeftOption);
    EXPECT_EQ(seen.size(), 1u);
    flags->setEnabled(true);
    flags->invalidate();
    flags->setEnabled(true);
    sim.keyboard().pressModifier(kLeftOption);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(sim.keyboard().tapCount(), 0);
}

TEST_F(SimKeyboardTest, ModifierFlagsCarryBothSidesAndStayWhileEitherKeyIsHeld) {
    auto& keyboard = sim.keyboard();
    keyboard.pressModifier(56);
    keyboard.pressModifier(kRightShift);
    EXPECT_EQ(input().currentModifierFlags(), platform::kCGEventFlagMaskShift | 0x2 | 0x4);
    keyboard.releaseModifier(56);
    EXPECT_EQ(input().currentModifierFlags(), platform::kCGEventFlagMaskShift | 0x4);
    keyboard.releaseAllModifiers();
    EXPECT_EQ(input().currentModifierFlags(), 0u);
}

TEST_F(SimKeyboardTest, TheSystemSwitchingTapsOffTellsEachEnabledTapOnce) {
    auto on = recordingTap("on", kKeyMask);
    auto off = recordingTap("off", kKeyMask);
    off->setEnabled(false);
    sim.keyboard().disableTaps(platform::kCGEventTapDisabledByUserInput);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tap, "on");
    EXPECT_EQ(seen[0].event.type, platform::kCGEventTapDisabledByUserInput);
    EXPECT_FALSE(on->isEnabled());
}

TEST_F(SimKeyboardTest, TapsAreRefusedWithoutInputMonitoringOrAtTheFaultPoint) {
    auto permissions = sim.desktop().permissions();
    permissions.inputMonitoring = platform::sim::PermissionStatus::denied;
    sim.desktop().setPermissions(permissions);
    EXPECT_EQ(recordingTap("denied", kKeyMask), nullptr);

    permissions.inputMonitoring = platform::sim::PermissionStatus::granted;
    sim.desktop().setPermissions(permissions);
    sim.faults().on(QStringLiteral("input.createTap")).fail().times(1);
    EXPECT_EQ(recordingTap("faulted", kKeyMask), nullptr);
    EXPECT_NE(recordingTap("granted", kKeyMask), nullptr);
}

TEST_F(SimKeyboardTest, AListeningTapCannotDropAndMalformedEventsDoNotConvert) {
    auto listener = recordingTap("listener", kKeyMask, {kTab}, TapPlacement::headInsert, TapOptions::listenOnly);
    sim.keyboard().keyDown(kTab);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(delivered(), 1);

    EXPECT_FALSE(input().eventFromCGEvent({platform::kCGEventKeyDown, kTab, 0, false, false}));
    EXPECT_FALSE(input().eventFromCGEvent({22, 0, 0, false, true}));
    const auto converted = input().eventFromCGEvent({platform::kCGEventKeyUp, kTab, 0x80020, true, true});
    ASSERT_TRUE(converted);
    EXPECT_EQ(*converted, (platform::KeyEvent{platform::kCGEventKeyUp, kTab, 0x80020, true}));
}

TEST_F(SimKeyboardTest, AHotKeyTakesItsExactCombinationBeforeAnyTap) {
    auto tap = recordingTap("tap", kKeyMask);
    int fired = 0;
    auto hotKey = input().registerHotKey(kTab, 0x800, [&] { ++fired; });
    ASSERT_TRUE(hotKey);
    EXPECT_FALSE(input().registerHotKey(kTab, 0x800, [] {})) << "the combination is taken";

    sim.keyboard().pressModifier(kLeftOption);
    seen.clear();
    sim.keyboard().keyDown(kTab);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(seen.empty());

    sim.keyboard().pressModifier(56);  // Option-Shift-Tab is another combination
    sim.keyboard().keyDown(kTab);
    EXPECT_EQ(fired, 1);

    hotKey->cancel();
    sim.keyboard().releaseModifier(56);
    sim.keyboard().keyDown(kTab);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(input().registerHotKey(kTab, 0x800, [] {}));
}

}  // namespace
