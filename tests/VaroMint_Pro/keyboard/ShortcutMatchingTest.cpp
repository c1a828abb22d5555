#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/previews/PanelKeyboardCommandPipeline.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyEvent;
using platform::ModifierKeySide;
using platform::Shortcut;
using varomint::InitializerShortcutDefinition;

constexpr std::uint32_t kCmd = 0x100, kShift = 0x200, kOption = 0x800, kControl = 0x1000;
constexpr std::uint64_t fShift = 0x20000, fControl = 0x40000, fOption = 0x80000, fCommand = 0x100000;
constexpr std::uint64_t lCtl = 0x1, lShift = 0x2, rShift = 0x4, lCmd = 0x8, lAlt = 0x20, rAlt = 0x40, rCtl = 0x2000;

class ShortcutMatchingTest : public ::testing::Test {
protected:
    ShortcutMatchingTest() { varomint::ShortcutNames::registerAll(store); }
    varomint::ShortcutContext context() { return {defaults, store, [this] { ++hookRuns; }}; }
    static KeyEvent down(std::uint16_t key, std::uint64_t flags) { return {platform::kCGEventKeyDown, key, flags, false}; }

    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    platform::ShortcutStore store{domain};
    int hookRuns = 0;
};

TEST_F(ShortcutMatchingTest, EventsMatchShortcutsByKeyModifiersShiftRuleAndOptionSide) {
    const QString name = QStringLiteral("directDockProfile-work");
    struct Case {
        const char* what;
        Shortcut shortcut;
        ModifierKeySide side;
        KeyEvent event;
        bool allowExtraShift;
        bool matches;
    };
    const Case cases[] = {
        {"exact", {35, kOption}, ModifierKeySide::both, down(35, fOption | lAlt), false, true},
        {"other key", {35, kOption}, ModifierKeySide::both, down(36, fOption | lAlt), false, false},
        {"extra control", {35, kOption}, ModifierKeySide::both, down(35, fOption | fControl | lAlt | lCtl), false, false},
        {"extra shift refused", {35, kOption}, ModifierKeySide::both, down(35, fOption | fShift | lAlt | lShift), false, false},
        {"extra shift allowed", {35, kOption}, ModifierKeySide::both, down(35, fOption | fShift | lAlt | lShift), true, true},
        {"missing shift", {35, kOption | kShift}, ModifierKeySide::both, down(35, fOption | lAlt), true, false},
        {"left only, right option", {35, kOption}, ModifierKeySide::leftOnly, down(35, fOption | rAlt), false, false},
        {"left only, left option", {35, kOption}, ModifierKeySide::leftOnly, down(35, fOption | lAlt), false, true},
        {"right only, right option", {35, kOption}, ModifierKeySide::rightOnly, down(35, fOption | rAlt), false, true},
        {"left only, control with either key", {35, kControl}, ModifierKeySide::leftOnly, down(35, fControl | rCtl), false, true},
        {"left only, option-command, left command", {35, kOption | kCmd}, ModifierKeySide::leftOnly,
         down(35, fOption | fCommand | rAlt | lCmd), false, true},
        {"bare key", {12, 0}, ModifierKeySide::rightOnly, down(12, 0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.setShortcut(name, c.shortcut);
        store.setModifierKeySide(c.side);
        EXPECT_EQ(varomint::eventMatchesShortcut(store, c.event, name, c.allowExtraShift), c.matches);
    }
    store.setShortcut(name, std::nullopt);
    EXPECT_FALSE(varomint::eventMatchesShortcut(store, down(12, 0), name, false));
}

TEST_F(ShortcutMatchingTest, ModifierKeysAndTheirFlags) {
    const std::pair<std::uint16_t, std::optional<std::uint64_t>> table[] = {
        {54, fCommand}, {55, fCommand}, {56, fShift}, {60, fShift}, {58, fOption},
        {61, fOption},  {59, fControl}, {62, fControl}, {57, std::nullopt}, {48, std::nullopt}};
    for (const auto& [key, flag] : table) {
        SCOPED_TRACE(key);
        EXPECT_EQ(varomint::modifierFlagForKeyCode(key), flag);
    }
    EXPECT_EQ(varomint::modifierKeyCodes(fShift | fCommand), (QSet<std::uint16_t>{56, 60, 55, 54}));
    EXPECT_EQ(varomint::carbonModifiers(fShift | fOption | 0x10000 | lAlt), kShift | kOption);
    EXPECT_EQ(varomint::eventModifierFlags(kCmd | kControl), fCommand | fControl);
}

TEST_F(ShortcutMatchingTest, InitializerKeyCodesFollowTheShortcutElseTheDefault) {
    EXPECT_EQ(varomint::initializerKeyCode(store, InitializerShortcutDefinition::altTabWindowSwitcher), 48);
    EXPECT_EQ(varomint::initializerKeyCode(store, InitializerShortcutDefinition::currentAppAltTabWindowSwitcher), 0);
    EXPECT_EQ(varomint::initializerKeyCode(store, InitializerShortcutDefinition::toggleDockHidden), 4);
    store.setShortcut(QStringLiteral("altTabWindowSwitcher"), Shortcut{50, kCmd});
    EXPECT_EQ(varomint::initializerKeyCode(store, InitializerShortcutDefinition::altTabWindowSwitcher), 50);
    store.setShortcut(QStringLiteral("altTabWindowSwitcher"), std::nullopt);
    EXPECT_EQ(varomint::initializerKeyCode(store, InitializerShortcutDefinition::altTabWindowSwitcher), 48)
        << "a cleared shortcut still starts from its default key";
    EXPECT_EQ(varomint::previewKeyboardActionShortcutName(7), QStringLiteral("previewKeyboardAction7"));
}

TEST_F(ShortcutMatchingTest, BackKeyAndOtherShortcutsStoreOnlyChanges) {
    const QString back = QStringLiteral("windowCycleBackKey");
    varomint::setWindowCycleBackKey(context(), Shortcut{50, kShift});
    EXPECT_EQ(store.shortcut(back), (Shortcut{50, 0})) << "recorded modifiers are dropped";
    EXPECT_EQ(hookRuns, 1);
    varomint::setWindowCycleBackKey(context(), Shortcut{50, kCmd});
    EXPECT_EQ(hookRuns, 1) << "the same key stores nothing";
    varomint::setWindowCycleBackKey(context(), std::nullopt);
    EXPECT_FALSE(store.hasEntry(back));
    EXPECT_EQ(hookRuns, 2);

    const QString hide = QStringLiteral("hideActiveWindow");
    varomint::setGlobalShortcut(context(), hide, Shortcut{4, kControl | kOption});
    varomint::setGlobalShortcut(context(), hide, Shortcut{4, kControl | kOption});
    EXPECT_EQ(hookRuns, 3);
    varomint::setGlobalShortcut(context(), hide, std::nullopt);
    varomint::setGlobalShortcut(context(), hide, std::nullopt);
    EXPECT_EQ(hookRuns, 5) << "clearing always stores and tells";
}

TEST(PanelKeyboardCommandPipeline, ABoundKeyActsOnTheTargetElseThePanelHandlesIt) {
    struct Run {
        varomint::PreviewAction action;
        int target;
    };
    std::vector<Run> runs;
    int fallbacks = 0;
    std::optional<int> target = 7;
    varomint::PanelKeyboardCommandPipeline<int> pipeline;
    pipeline.previewKeyboardConfig.shortcutsEnabled = true;
    pipeline.previewKeyboardConfig.previewsEnabled = true;
    pipeline.previewKeyboardConfig.actionBindings = {{1, varomint::PreviewAction::close, 12, true},
                                                     {2, varomint::PreviewAction::minimize, 12, true},
                                                     {3, varomint::PreviewAction::fullscreen, 3, true}};
    pipeline.previewActionTarget = [&] { return target; };
    pipeline.performPreviewAction = [&](varomint::PreviewAction a, const int& t) { runs.push_back({a, t}); };
    pipeline.fallbackHandler = [&](const KeyEvent&) {
        ++fallbacks;
        return false;
    };

    EXPECT_TRUE(pipeline.handle({platform::kCGEventKeyDown, 12, 0, false}));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].action, varomint::PreviewAction::close) << "only the first binding of a key counts";
    EXPECT_EQ(runs[0].target, 7);

    target.reset();
    EXPECT_FALSE(pipeline.handle({platform::kCGEventKeyDown, 12, 0, false}));
    EXPECT_FALSE(pipeline.handle({platform::kCGEventKeyUp, 3, 0, false}));
    EXPECT_FALSE(pipeline.handle({platform::kCGEventFlagsChanged, 58, fOption, false}));
    target = 7;
    pipeline.previewKeyboardConfig.previewsEnabled = false;
    EXPECT_FALSE(pipeline.handle({platform::kCGEventKeyDown, 3, 0, false}));
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(fallbacks, 4);
}

}  // namespace
