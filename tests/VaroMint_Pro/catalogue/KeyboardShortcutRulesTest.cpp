#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"

#include <gtest/gtest.h>

using platform::Shortcut;
using varomint::DockProfile;
using varomint::InitializerShortcuts;
using varomint::KeyboardInitializerModifier;
using varomint::ShortcutContext;
using namespace varomint::SettingsKeys;

namespace {

constexpr std::uint32_t kCmd = 0x100;
constexpr std::uint32_t kShift = 0x200;
constexpr std::uint32_t kOption = 0x800;
constexpr std::uint32_t kControl = 0x1000;
constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kReturn = 36;

class KeyboardShortcutRulesTest : public ::testing::Test {
protected:
    KeyboardShortcutRulesTest() { varomint::ShortcutNames::registerAll(store); }

    ShortcutContext context() { return {defaults, store, [this] { ++hookRuns; }}; }
    InitializerShortcuts initializers() { return InitializerShortcuts(context()); }

    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    platform::ShortcutStore store{domain};
    int hookRuns = 0;
};

TEST_F(KeyboardShortcutRulesTest, InitializerDefaultsAreOptionTabWPH) {
    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{48, kOption}));
    EXPECT_EQ(store.shortcut("currentAppAltTabWindowSwitcher"), std::nullopt);
    EXPECT_EQ(store.shortcut("previewNavigator"), (Shortcut{13, kOption}));
    EXPECT_EQ(store.shortcut("cycleDockSet"), (Shortcut{35, kOption}));
    EXPECT_EQ(store.shortcut("toggleDockHidden"), (Shortcut{4, kOption}));
}

TEST_F(KeyboardShortcutRulesTest, ConfirmKeyFollowsDisabledFlagThenShortcutThenKeyCode) {
    const ShortcutContext c = context();
    EXPECT_EQ(varomint::effectiveWindowCycleConfirmKeyCode(c), kReturn);

    store.setShortcut("windowCycleConfirmKey", Shortcut{49, 0});
    defaults.set(windowCycleConfirmKeyDisabled(), true);
    EXPECT_EQ(varomint::effectiveWindowCycleConfirmKeyCode(c), std::nullopt);
    defaults.set(windowCycleConfirmKeyDisabled(), false);
    EXPECT_EQ(varomint::effectiveWindowCycleConfirmKeyCode(c), 49);

    store.setShortcut("windowCycleConfirmKey", std::nullopt);
    EXPECT_EQ(varomint::effectiveWindowCycleConfirmKeyCode(c), kReturn);
}

TEST_F(KeyboardShortcutRulesTest, RecordingAndClearingTheConfirmKey) {
    const ShortcutContext c = context();
    varomint::setWindowCycleConfirmKey(c, Shortcut{76, kCmd});
    EXPECT_EQ(store.shortcut("windowCycleConfirmKey"), (Shortcut{76, 0})) << "the key alone is kept";
    EXPECT_EQ(defaults.get(windowCycleConfirmKeyCode()), 76);
    EXPECT_FALSE(defaults.get(windowCycleConfirmKeyDisabled()));
    EXPECT_EQ(hookRuns, 1);

    varomint::setWindowCycleConfirmKey(c, Shortcut{76, 0});
    EXPECT_EQ(hookRuns, 1) << "nothing changed";

    varomint::setWindowCycleConfirmKey(c, std::nullopt);
    EXPECT_TRUE(defaults.get(windowCycleConfirmKeyDisabled()));
    EXPECT_FALSE(store.hasEntry("windowCycleConfirmKey"));
    EXPECT_EQ(varomint::effectiveWindowCycleConfirmKeyCode(c), std::nullopt);
}

TEST_F(KeyboardShortcutRulesTest, ChangingTheModifierMovesEveryInitializerShortcutButOverridesAndCleared) {
    store.setShortcut("altTabWindowSwitcher", Shortcut{kTab, kOption});
    store.setShortcut("previewNavigator", Shortcut{13, kControl | kShift});
    defaults.set(keyboardInitializerShortcutOverrides(), {"previewNavigator"});
    store.setShortcut("cycleDockSet", std::nullopt);  // cleared by the user

    defaults.set(keyboardInitializerModifier(), KeyboardInitializerModifier::command);
    initializers().applyModifier();

    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{kTab, kCmd}));
    EXPECT_EQ(store.shortcut("previewNavigator"), (Shortcut{13, kControl | kShift}));
    EXPECT_EQ(store.shortcut("cycleDockSet"), std::nullopt);
    EXPECT_EQ(store.shortcut("currentAppAltTabWindowSwitcher"), std::nullopt);
    EXPECT_FALSE(store.hasEntry("currentAppAltTabWindowSwitcher"));
    EXPECT_EQ(store.shortcut("toggleDockHidden"), (Shortcut{4, kCmd})) << "the default takes the modifier";
    EXPECT_EQ(defaults.get(keyboardInitializerShortcutOverrides()), QSet<QString>{"previewNavigator"});
}

TEST_F(KeyboardShortcutRulesTest, AnOverrideEndsWhenItsModifiersMatchTheInitializerAgain) {
    store.setShortcut("previewNavigator", Shortcut{13, kCmd});
    defaults.set(keyboardInitializerShortcutOverrides(), {"previewNavigator"});
    defaults.set(keyboardInitializerModifier(), KeyboardInitializerModifier::command);
    initializers().applyModifier();
    EXPECT_TRUE(defaults.get(keyboardInitializerShortcutOverrides()).isEmpty());
    EXPECT_EQ(store.shortcut("previewNavigator"), (Shortcut{13, kCmd}));
}

TEST_F(KeyboardShortcutRulesTest, RecordingOtherModifiersEntersTheOverridesAndMatchingOnesLeave) {
    const InitializerShortcuts rules = initializers();
    rules.record("altTabWindowSwitcher", Shortcut{kTab, kControl});
    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{kTab, kControl}));
    EXPECT_EQ(defaults.get(keyboardInitializerShortcutOverrides()), QSet<QString>{"altTabWindowSwitcher"});

    rules.record("altTabWindowSwitcher", Shortcut{kTab, kOption});
    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{kTab, kOption}));
    EXPECT_TRUE(defaults.get(keyboardInitializerShortcutOverrides()).isEmpty());
}

TEST_F(KeyboardShortcutRulesTest, RecordingABareKeyTakesTheInitializerModifier) {
    defaults.set(keyboardInitializerModifier(), KeyboardInitializerModifier::control);
    initializers().record("currentAppAltTabWindowSwitcher", Shortcut{50, 0});
    EXPECT_EQ(store.shortcut("currentAppAltTabWindowSwitcher"), (Shortcut{50, kControl}));
    EXPECT_TRUE(defaults.get(keyboardInitializerShortcutOverrides()).isEmpty());
}

TEST_F(KeyboardShortcutRulesTest, ClearingAndResettingAnInitializerShortcut) {
    const InitializerShortcuts rules = initializers();
    rules.record("toggleDockHidden", Shortcut{4, kShift});
    rules.record("toggleDockHidden", std::nullopt);
    EXPECT_EQ(store.shortcut("toggleDockHidden"), std::nullopt);
    EXPECT_TRUE(defaults.get(keyboardInitializerShortcutOverrides()).isEmpty());
    rules.applyModifier();
    EXPECT_EQ(store.shortcut("toggleDockHidden"), std::nullopt) << "a cleared shortcut stays cleared";

    defaults.set(keyboardInitializerModifier(), KeyboardInitializerModifier::shift);
    rules.reset("toggleDockHidden", 4);
    EXPECT_EQ(store.shortcut("toggleDockHidden"), (Shortcut{4, kShift}));
}

TEST_F(KeyboardShortcutRulesTest, TheOverrideSetIsWrittenOnlyWhenItChanges) {
    int writes = 0;
    const platform::Subscription watch =
        domain.observe("keyboardInitializerShortcutOverrides", {}, [&](const auto&) { ++writes; });
    const InitializerShortcuts rules = initializers();
    rules.updateOverride(false, "altTabWindowSwitcher");
    rules.updateOverride(true, "altTabWindowSwitcher");
    rules.updateOverride(true, "altTabWindowSwitcher");
    EXPECT_EQ(writes, 1);
}

TEST_F(KeyboardShortcutRulesTest, ControlPanelDrawerShortcut) {
    const ShortcutContext c = context();
    varomint::applyControlPanelDrawerShortcut(c);
    EXPECT_EQ(store.shortcut("openControlPanelDrawer"), (Shortcut{8, kOption}));
    EXPECT_TRUE(varomint::isControlPanelDrawerShortcutDefault(c));

    store.setShortcut("openControlPanelDrawer", Shortcut{8, kCmd | kShift});
    varomint::applyControlPanelDrawerShortcut(c);
    EXPECT_EQ(store.shortcut("openControlPanelDrawer"), (Shortcut{8, kCmd | kShift})) << "a custom one is kept";

    defaults.set(controlPanelDrawerShortcutDisabled(), true);
    varomint::applyControlPanelDrawerShortcut(c);
    EXPECT_FALSE(store.hasEntry("openControlPanelDrawer"));
    EXPECT_FALSE(varomint::isControlPanelDrawerShortcutDefault(c));

    varomint::resetControlPanelDrawerShortcut(c);
    EXPECT_FALSE(defaults.get(controlPanelDrawerShortcutDisabled()));
    EXPECT_EQ(store.shortcut("openControlPanelDrawer"), (Shortcut{8, kOption}));
}

TEST_F(KeyboardShortcutRulesTest, ABareDirectProfileShortcutKeepsTheTapRunning) {
    const ShortcutContext c = context();
    store.setShortcut("openControlPanelDrawer", Shortcut{8, kOption});
    EXPECT_FALSE(varomint::bareKeyShortcutsConfigured(c));

    defaults.set(directProfileShortcutProfileIds(), {"work"});
    store.setShortcut("directDockProfile-work", Shortcut{18, 0});
    EXPECT_TRUE(varomint::bareKeyShortcutsConfigured(c));
    defaults.set(directProfileShortcutProfileIds(), {});
    EXPECT_FALSE(varomint::bareKeyShortcutsConfigured(c));

    store.setShortcut("hideActiveWindow", Shortcut{105, 0});
    EXPECT_TRUE(varomint::bareKeyShortcutsConfigured(c));
}

TEST_F(KeyboardShortcutRulesTest, DirectProfileShortcutsMatchOnlyEnabledProfilesOnTheAllowedSide) {
    const ShortcutContext c = context();
    const varomint::DockConfiguration empty;
    DockProfile work("work", "Work", empty);
    DockProfile play("play", "Play", empty);
    play.isEnabled = false;
    defaults.set(directProfileShortcutProfileIds(), {"gone", "play", "work"});
    store.setShortcut("directDockProfile-gone", Shortcut{18, kOption});
    store.setShortcut("directDockProfile-play", Shortcut{18, kOption});
    store.setShortcut("directDockProfile-work", Shortcut{18, kOption});
    const QList<DockProfile> profiles{work, play};
    constexpr std::uint32_t leftOption = 0x20;
    constexpr std::uint32_t rightOption = 0x40;

    EXPECT_EQ(varomint::matchDirectProfileShortcut(c, profiles, {18, kOption}, rightOption), "work");
    EXPECT_EQ(varomint::matchDirectProfileShortcut(c, profiles, {18, kOption | kShift}, leftOption), std::nullopt);

    defaults.set(modifierKeySide(), varomint::ModifierKeySide::leftOnly);
    varomint::applyModifierKeySide(c);
    EXPECT_EQ(varomint::matchDirectProfileShortcut(c, profiles, {18, kOption}, leftOption), "work");
    EXPECT_EQ(varomint::matchDirectProfileShortcut(c, profiles, {18, kOption}, rightOption), std::nullopt);

    EXPECT_EQ(varomint::matchDirectProfileShortcut(c, {play}, {18, kOption}, leftOption), std::nullopt);
}

}  // namespace
