#include "Platform/core/Platform.h"
#include "Platform/input/Constants.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Priority = varomint::KeyboardInputRouter::Priority;
using Registration = varomint::KeyboardInputRouter::Registration;

constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kA = 0;
constexpr std::uint16_t kLeftOption = 58;
constexpr std::uint16_t kCapsLock = 57;

class KeyboardInputRouterTest : public ::testing::Test {
protected:
    // A handler that notes its name for every event it is offered and consumes `consumes`.
    Registration add(const std::string& name, Priority priority, bool forcesKeyDown = false,
                     std::optional<std::uint16_t> consumes = std::nullopt) {
        return router.registerHandler(priority, forcesKeyDown, [this, name, consumes](const platform::KeyEvent& e) {
            asked.push_back(name);
            return consumes && e.keyCode == *consumes;
        });
    }
    platform::sim::SimKeyboard& keyboard() { return sim.keyboard(); }
    int delivered() { return int(sim.journal().count(QStringLiteral("input.keyDelivered"))); }
    bool keyTapOn() { return router.keyMonitor().isEnabled(); }

    platform::test::SimScope sim;
    varomint::KeyboardInputRouter router{sim.platform()};
    std::vector<std::string> asked;
};

TEST_F(KeyboardInputRouterTest, PanelHandlersComeFirstAndTheNewestFirstWithinAPriority) {
    auto nav1 = add("nav1", Priority::navigation);
    auto panel1 = add("panel1", Priority::panel, true);
    auto nav2 = add("nav2", Priority::navigation);
    auto panel2 = add("panel2", Priority::panel);
    keyboard().keyDown(kA);
    EXPECT_EQ(asked, (std::vector<std::string>{"panel2", "panel1", "nav2", "nav1"}));
    EXPECT_EQ(delivered(), 1);
}

TEST_F(KeyboardInputRouterTest, AConsumingHandlerHidesTheEventFromLaterHandlersAndTheApplication) {
    auto nav = add("nav", Priority::navigation);
    auto panel = add("panel", Priority::panel, true, kTab);
    int observed = 0;
    router.setOnEventConsumed([&](const platform::KeyEvent&) { ++observed; });
    keyboard().keyDown(kTab);
    EXPECT_EQ(asked, (std::vector<std::string>{"panel"}));
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(delivered(), 0);
    asked.clear();
    keyboard().keyDown(kA);
    EXPECT_EQ(asked, (std::vector<std::string>{"panel", "nav"}));
    EXPECT_EQ(delivered(), 1);
}

TEST_F(KeyboardInputRouterTest, TheKeyTapRunsOnlyWhileSomethingCanNeedAPlainKey) {
    bool bareKey = false;
    int providerAsked = 0;
    router.setBareKeyShortcutProvider([&] {
        ++providerAsked;
        return bareKey;
    });
    auto nav = add("nav", Priority::navigation);
    EXPECT_FALSE(keyTapOn());
    keyboard().keyDown(kA);
    EXPECT_TRUE(asked.empty()) << "plain typing passes untouched";

    keyboard().pressModifier(kLeftOption);
    EXPECT_TRUE(keyTapOn());
    keyboard().keyDown(kA);
    EXPECT_EQ(asked.back(), "nav");
    keyboard().releaseModifier(kLeftOption);
    EXPECT_FALSE(keyTapOn());

    keyboard().post({platform::kCGEventFlagsChanged, kCapsLock, platform::kCGEventFlagMaskAlphaShift, false, true});
    EXPECT_FALSE(keyTapOn()) << "Caps Lock does not gate";

    int holder = 0;
    router.insertKeyDownHold(&holder);
    router.updateTapEnabled();
    EXPECT_TRUE(keyTapOn());
    router.removeKeyDownHold(&holder);
    router.updateTapEnabled();
    EXPECT_FALSE(keyTapOn());

    {
        auto forcing = add("forcing", Priority::panel, true);
        EXPECT_TRUE(keyTapOn());
    }
    EXPECT_FALSE(keyTapOn());

    bareKey = true;
    router.updateTapEnabled();
    EXPECT_TRUE(keyTapOn());

    providerAsked = 0;
    router.insertKeyDownHold(&holder);
    router.updateTapEnabled();
    EXPECT_EQ(providerAsked, 0) << "the shortcut store is read only when nothing cheaper decides";
}

TEST_F(KeyboardInputRouterTest, RegisteringWhileOptionIsHeldEnablesTheKeyTapAtOnce) {
    keyboard().pressModifier(kLeftOption);
    auto nav = add("nav", Priority::navigation);
    EXPECT_TRUE(router.gatingModifierHeld());
    EXPECT_TRUE(keyTapOn());
    keyboard().keyDown(kTab);
    EXPECT_EQ(asked, (std::vector<std::string>{"nav"}));
}

TEST_F(KeyboardInputRouterTest, AConsumedModifierChangeHasStillSwitchedTheKeyTap) {
    bool flagsSeenWithTapOn = false;
    auto panel = router.registerHandler(Priority::panel, false, [&](const platform::KeyEvent& e) {
        if (e.isFlagsChanged()) flagsSeenWithTapOn = router.keyMonitor().isEnabled() && router.gatingModifierHeld();
        return e.isFlagsChanged();
    });
    keyboard().pressModifier(kLeftOption);
    EXPECT_TRUE(flagsSeenWithTapOn);
    EXPECT_EQ(delivered(), 0);
}

TEST_F(KeyboardInputRouterTest, CancellingAndReleasingRegistrations) {
    auto first = add("first", Priority::navigation);
    auto second = add("second", Priority::navigation);
    EXPECT_EQ(sim.keyboard().tapCount(), 2);
    first.cancel();
    first.cancel();
    EXPECT_EQ(router.handlers().size(), 1);
    {
        Registration moved = std::move(second);
        EXPECT_EQ(router.handlers().size(), 1);
    }
    EXPECT_TRUE(router.handlers().isEmpty()) << "releasing an uncancelled registration removes its handler";
    EXPECT_EQ(sim.keyboard().tapCount(), 0) << "both taps go with the last handler";

    keyboard().pressModifier(kLeftOption);
    auto again = add("again", Priority::navigation);
    EXPECT_EQ(sim.keyboard().tapCount(), 2);
    EXPECT_TRUE(router.gatingModifierHeld()) << "the modifier state is read again";
}

TEST_F(KeyboardInputRouterTest, TheTakenKeysAreTheRegisteredHandlersOwnAndEachChangeIsSignalled) {
    constexpr platform::Shortcut escape{53, 0}, bareA{kA, 0};
    int changes = 0;
    QObject::connect(&router, &varomint::KeyboardInputRouter::takenKeysChanged, [&] { ++changes; });
    auto plain = add("plain", Priority::navigation);
    EXPECT_EQ(changes, 0) << "a handler that takes no key changes nothing";
    auto drawer = router.registerHandler(Priority::panel, true, [](const platform::KeyEvent&) { return false; }, {escape});
    auto panel = router.registerHandler(Priority::panel, true, [](const platform::KeyEvent&) { return false; },
                                        {escape, bareA});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(router.takenKeys(), (std::vector<platform::Shortcut>{escape, bareA})) << "each once";
    panel.cancel();
    EXPECT_EQ(router.takenKeys(), (std::vector<platform::Shortcut>{escape}));
    plain.cancel();
    drawer.cancel();
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(router.takenKeys().empty());
}

TEST_F(KeyboardInputRouterTest, AHandlerCancellingItselfDoesNotCutTheCurrentDispatchShort) {
    std::optional<Registration> self;
    self = router.registerHandler(Priority::panel, true, [&](const platform::KeyEvent&) {
        asked.push_back("self");
        self->cancel();
        return false;
    });
    auto after = add("after", Priority::navigation);
    keyboard().keyDown(kA);
    EXPECT_EQ(asked, (std::vector<std::string>{"self", "after"}));
    asked.clear();
    keyboard().pressModifier(kLeftOption);
    keyboard().keyDown(kA);
    EXPECT_EQ(asked, (std::vector<std::string>{"after", "after"}));
}

TEST_F(KeyboardInputRouterTest, ADisabledTapComesBackOnlyWhenWanted) {
    auto nav = add("nav", Priority::navigation);
    keyboard().pressModifier(kLeftOption);
    keyboard().disableTaps();
    EXPECT_EQ(keyboard().enabledTapCount(), 2) << "both taps were wanted on and come back at once";

    keyboard().releaseModifier(kLeftOption);
    EXPECT_FALSE(keyTapOn());
    keyboard().disableTaps();
    EXPECT_EQ(keyboard().enabledTapCount(), 1) << "the flags tap comes back, the key tap stays off";
}

TEST_F(KeyboardInputRouterTest, ARefusedTapIsTriedAgainAtTheNextRegistration) {
    sim.faults().on(QStringLiteral("input.createTap")).fail().times(2);
    auto first = add("first", Priority::navigation);
    EXPECT_FALSE(router.flagsMonitor().hasTap());
    EXPECT_FALSE(router.keyMonitor().hasTap());
    auto second = add("second", Priority::navigation);
    EXPECT_TRUE(router.flagsMonitor().hasTap());
    EXPECT_TRUE(router.keyMonitor().hasTap());
}

TEST(KeyboardInputRouterPriority, OnlyTheTwoRawValuesArePriorities) {
    EXPECT_EQ(varomint::KeyboardInputRouter::priorityFromRaw(0), Priority::navigation);
    EXPECT_EQ(varomint::KeyboardInputRouter::priorityFromRaw(100), Priority::panel);
    EXPECT_FALSE(varomint::KeyboardInputRouter::priorityFromRaw(50));
}

}  // namespace
