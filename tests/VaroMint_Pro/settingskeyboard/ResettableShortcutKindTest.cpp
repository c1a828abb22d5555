#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutKind.h"

#include <gtest/gtest.h>

#include <functional>

namespace settingskeyboard_test {
namespace {

using platform::Shortcut;
using varomint::InitializerShortcutDefinition;
using varomint::KeyboardInitializerModifier;
using varomint::ResettableKeyboardShortcutKind;
using namespace varomint::SettingsKeys;

constexpr std::uint32_t kCmd = 0x100;
constexpr std::uint32_t kShift = 0x200;
constexpr std::uint32_t kOption = 0x800;
constexpr std::uint32_t kControl = 0x1000;
constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kW = 13;
constexpr std::uint16_t kP = 35;
constexpr std::uint16_t kC = 8;
constexpr std::uint16_t kSpace = 49;
constexpr std::uint16_t kReturn = 36;

class Fixture {
public:
    Fixture() { varomint::ShortcutNames::registerAll(store); }

    varomint::ShortcutContext context() {
        return {defaults, store, [this] { ++hookRuns; }};
    }
    void setInitializer(KeyboardInitializerModifier m) { defaults.set(keyboardInitializerModifier(), m); }
    bool overridden(const QString& name) const {
        return defaults.get(keyboardInitializerShortcutOverrides()).contains(name);
    }

    platform::InMemoryDefaultsDomain domain{"com.varomintpro.VaroMintPro"};
    varomint::Defaults defaults{domain};
    platform::ShortcutStore store{domain};
    int hookRuns = 0;
};

const ResettableKeyboardShortcutKind altTab =
    ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::altTabWindowSwitcher);
const ResettableKeyboardShortcutKind currentApp =
    ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::currentAppAltTabWindowSwitcher);
const ResettableKeyboardShortcutKind navigator =
    ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::previewNavigator);
const ResettableKeyboardShortcutKind cycleDockSet =
    ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::cycleDockSet);
const ResettableKeyboardShortcutKind confirm = ResettableKeyboardShortcutKind::confirmKey();
const ResettableKeyboardShortcutKind back = ResettableKeyboardShortcutKind::backKey();
const ResettableKeyboardShortcutKind drawer = ResettableKeyboardShortcutKind::controlPanelDrawer();
const ResettableKeyboardShortcutKind profile = ResettableKeyboardShortcutKind::directProfile("work");
const ResettableKeyboardShortcutKind hide = ResettableKeyboardShortcutKind::hideActiveWindow();

using Step = std::function<void(Fixture&)>;
Step record(ResettableKeyboardShortcutKind kind, std::optional<Shortcut> s) {
    return [=](Fixture& f) { kind.store(f.context(), s); };
}
Step sync(ResettableKeyboardShortcutKind kind) {
    return [=](Fixture& f) { kind.syncStoredShortcut(f.context()); };
}
Step reset(ResettableKeyboardShortcutKind kind) {
    return [=](Fixture& f) { kind.resetToDefault(f.context()); };
}
Step initializerBecomes(KeyboardInitializerModifier m) {
    return [=](Fixture& f) { f.setInitializer(m); };
}
Step storeDirectly(const QString& name, Shortcut s) {
    return [=](Fixture& f) { f.store.setShortcut(name, s); };
}

struct KindCase {
    const char* what;
    ResettableKeyboardShortcutKind kind;
    QList<Step> steps;
    std::optional<Shortcut> stored;
    bool overridden;
    bool atDefault;
    std::function<void(Fixture&)> more = {};
};

TEST(ResettableShortcutKindTest, StoreSyncAndResetOfEveryKind) {
    const QList<KindCase> cases{
        {"a bare Tab takes the initializer modifier",
         altTab,
         {record(altTab, Shortcut{kTab, 0})},
         Shortcut{kTab, kOption},
         false,
         true},
        {"Control-Tab with the initializer Option is its own",
         altTab,
         {record(altTab, Shortcut{kTab, kControl})},
         Shortcut{kTab, kControl},
         true,
         false},
        {"Shift-Option-Tab is not exactly Option",
         altTab,
         {record(altTab, Shortcut{kTab, kShift | kOption})},
         Shortcut{kTab, kShift | kOption},
         true,
         false},
        {"an override that the new initializer matches follows it again",
         altTab,
         {record(altTab, Shortcut{kTab, kCmd}), initializerBecomes(KeyboardInitializerModifier::command), sync(altTab)},
         Shortcut{kTab, kCmd},
         false,
         true},
        {"an override that the new initializer does not match keeps its modifiers",
         altTab,
         {record(altTab, Shortcut{kTab, kCmd}), initializerBecomes(KeyboardInitializerModifier::control), sync(altTab)},
         Shortcut{kTab, kCmd},
         true,
         false},
        {"a following shortcut takes the new initializer on sync",
         navigator,
         {initializerBecomes(KeyboardInitializerModifier::control), sync(navigator)},
         Shortcut{kW, kControl},
         false,
         true},
        {"clearing drops the override and a sync does not bring the default back",
         altTab,
         {record(altTab, Shortcut{kTab, kControl}), record(altTab, std::nullopt), sync(altTab)},
         std::nullopt,
         false,
         false},
        {"reset brings back a cleared shortcut on the current initializer",
         navigator,
         {record(navigator, std::nullopt), initializerBecomes(KeyboardInitializerModifier::control), sync(navigator),
          reset(navigator)},
         Shortcut{kW, kControl},
         false,
         true},
        {"the current-app switcher has no default: a sync never fills it",
         currentApp,
         {sync(currentApp)},
         std::nullopt,
         false,
         true},
        {"the current-app switcher is cleared by reset",
         currentApp,
         {record(currentApp, Shortcut{kTab, kCmd}), reset(currentApp)},
         std::nullopt,
         false,
         true},
        {"a cleared confirm key is switched off",
         confirm,
         {record(confirm, std::nullopt), sync(confirm)},
         std::nullopt,
         false,
         false,
         [](Fixture& f) { EXPECT_TRUE(f.defaults.get(windowCycleConfirmKeyDisabled())); }},
        {"reset restores Return and switches the confirm key on",
         confirm,
         {record(confirm, Shortcut{kSpace, 0}), record(confirm, std::nullopt), reset(confirm)},
         Shortcut{kReturn, 0},
         false,
         true,
         [](Fixture& f) {
             EXPECT_FALSE(f.defaults.get(windowCycleConfirmKeyDisabled()));
             EXPECT_EQ(f.defaults.get(windowCycleConfirmKeyCode()), kReturn);
         }},
        {"a confirm key is kept without its modifiers",
         confirm,
         {record(confirm, Shortcut{kSpace, kCmd})},
         Shortcut{kSpace, 0},
         false,
         false,
         [](Fixture& f) { EXPECT_EQ(f.defaults.get(windowCycleConfirmKeyCode()), kSpace); }},
        {"a confirm key never stored is stored from its setting on sync",
         confirm,
         {[](Fixture& f) { f.defaults.set(windowCycleConfirmKeyCode(), kSpace); }, sync(confirm)},
         Shortcut{kSpace, 0},
         false,
         false},
        {"a back key is kept without its modifiers",
         back,
         {record(back, Shortcut{kSpace, kShift})},
         Shortcut{kSpace, 0},
         false,
         false},
        {"a back key stored with modifiers elsewhere is made bare on sync",
         back,
         {storeDirectly("windowCycleBackKey", Shortcut{kSpace, kCmd}), sync(back)},
         Shortcut{kSpace, 0},
         false,
         false},
        {"the back key is cleared by reset",
         back,
         {record(back, Shortcut{60, 0}), reset(back)},
         std::nullopt,
         false,
         true},
        {"a cleared drawer shortcut is switched off and stays empty on sync",
         drawer,
         {record(drawer, std::nullopt), sync(drawer)},
         std::nullopt,
         false,
         false,
         [](Fixture& f) { EXPECT_TRUE(f.defaults.get(controlPanelDrawerShortcutDisabled())); }},
        {"the drawer shortcut is filled with Option-C on sync and kept as recorded",
         drawer,
         {sync(drawer), record(drawer, Shortcut{kC, kControl | kShift})},
         Shortcut{kC, kControl | kShift},
         false,
         false},
        {"reset restores Option-C",
         drawer,
         {record(drawer, std::nullopt), reset(drawer)},
         Shortcut{kC, kOption},
         false,
         true,
         [](Fixture& f) { EXPECT_FALSE(f.defaults.get(controlPanelDrawerShortcutDisabled())); }},
        {"a direct profile shortcut is kept as recorded",
         profile,
         {sync(profile), record(profile, Shortcut{kP, kCmd})},
         Shortcut{kP, kCmd},
         false,
         false},
        {"the direct profile shortcut is cleared by reset",
         profile,
         {record(profile, Shortcut{kP, kCmd}), reset(profile)},
         std::nullopt,
         false,
         true},
        {"a bare hide-window key is kept bare", hide, {record(hide, Shortcut{kW, 0})}, Shortcut{kW, 0}, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        for (const Step& step : c.steps) step(f);
        EXPECT_EQ(f.store.shortcut(c.kind.shortcutName()), c.stored);
        EXPECT_EQ(f.overridden(c.kind.shortcutName()), c.overridden);
        EXPECT_EQ(c.kind.isAtDefault(f.context()), c.atDefault);
        EXPECT_EQ(c.kind.overriddenHelp(f.defaults.get(keyboardInitializerShortcutOverrides())).has_value(),
                  c.overridden);
        if (c.more) c.more(f);
    }
}

TEST(ResettableShortcutKindTest, TheChangeHookRunsForEachChangeAndForEveryClear) {
    Fixture f;
    altTab.store(f.context(), Shortcut{kTab, kControl});
    altTab.store(f.context(), Shortcut{kTab, kControl});
    altTab.syncStoredShortcut(f.context());
    EXPECT_EQ(f.hookRuns, 1);
    altTab.store(f.context(), std::nullopt);
    altTab.store(f.context(), std::nullopt);
    EXPECT_EQ(f.hookRuns, 3);
    drawer.syncStoredShortcut(f.context());
    EXPECT_EQ(f.hookRuns, 4);
    drawer.resetToDefault(f.context());
    EXPECT_EQ(f.hookRuns, 4) << "Option-C is what the drawer holds already";
}

struct ReservedCase {
    const char* what;
    ResettableKeyboardShortcutKind kind;
    Step setup;
    std::uint16_t key;
    bool reserved;
};

TEST(ResettableShortcutKindTest, KeysTheSingleKeyFieldsRefuse) {
    const Step nothing = [](Fixture&) {};
    const Step searchOn = [](Fixture& f) { f.defaults.set(windowSwitcherSearchEnabled(), true); };
    const Step confirmOnSpace = record(confirm, Shortcut{kSpace, 0});
    const QList<ReservedCase> cases{
        {"Return", back, nothing, kReturn, true},
        {"keypad Enter", back, nothing, 76, true},
        {"Escape", back, nothing, 53, true},
        {"Left", back, nothing, 123, true},
        {"Right", back, nothing, 124, true},
        {"Delete", back, nothing, 51, true},
        {"Tab", back, nothing, kTab, true},
        {"Up is free", back, nothing, 126, false},
        {"Down is free", back, nothing, 125, false},
        {"the confirm key", back, confirmOnSpace, kSpace, true},
        {"a switched-off confirm key is free", back,
         [&](Fixture& f) {
             confirmOnSpace(f);
             confirm.store(f.context(), std::nullopt);
         },
         kSpace, false},
        {"left Option of the initializer", back, nothing, 58, true},
        {"right Option of the initializer", back, nothing, 61, true},
        {"Control, held by no initializer shortcut, is free", back, nothing, 59, false},
        {"right Command of an overridden shortcut", back, record(cycleDockSet, Shortcut{kP, kCmd}), 54, true},
        {"a cleared shortcut adds nothing", back,
         [](Fixture& f) {
             cycleDockSet.store(f.context(), Shortcut{kP, kCmd});
             cycleDockSet.store(f.context(), std::nullopt);
         },
         55, false},
        {"the search trigger while search is on", back, searchOn, 44, true},
        {"the search trigger while search is off", back, nothing, 44, false},
        {"an enabled preview action key", back, nothing, 12, true},
        {"a disabled preview action key", back,
         [](Fixture& f) {
             auto bindings = f.defaults.get(previewKeyboardActionBindings());
             bindings[0].isEnabled = false;
             f.defaults.set(previewKeyboardActionBindings(), bindings);
         },
         12, false},
        {"the confirm field takes Return", confirm, nothing, kReturn, false},
        {"the confirm field refuses the back key", confirm, record(back, Shortcut{60, 0}), 60, true},
        {"the confirm field refuses the search trigger while search is on", confirm, searchOn, 44, true},
        {"the confirm field refuses a preview action key", confirm, nothing, 46, true},
        {"the confirm field refuses Escape", confirm, nothing, 53, true},
        {"the confirm field takes the initializer's modifier keys", confirm, nothing, 58, false},
    };
    for (const ReservedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.setup(f);
        EXPECT_EQ(c.kind.reservedKeyCodes(f.context()).contains(c.key), c.reserved);
    }
}

TEST(ResettableShortcutKindTest, HelpTextsOfEachKind) {
    const QString generic = "This shortcut is disabled. Reset it to restore the default keybind.";
    const struct {
        ResettableKeyboardShortcutKind kind;
        QString disabled;
        QString reset;
    } cases[]{
        {altTab, generic, "Reset to default"},
        {confirm, generic, "Reset to default"},
        {drawer, generic, "Reset to default"},
        {profile, "Record a shortcut to enable this direct profile switch, or remove this row.", "Clear shortcut"},
        {back,
         "Record a key or modifier to cycle backward. Until one is set, Shift with the switcher key cycles backward.",
         "Clear shortcut"},
        {hide, "Record a shortcut to enable hiding the active window.", "Clear shortcut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.shortcutName().toStdString());
        EXPECT_EQ(c.kind.disabledHelp(), c.disabled);
        EXPECT_EQ(c.kind.resetHelp(), c.reset);
    }
    EXPECT_EQ(profile.shortcutName(), "directDockProfile-work");
    EXPECT_EQ(altTab.overriddenHelp({"altTabWindowSwitcher"}),
              "This shortcut uses its own initializer key and will not follow the global Initializer Key until they "
              "match again.");
    EXPECT_EQ(navigator.overriddenHelp({"altTabWindowSwitcher"}), std::nullopt);
    EXPECT_EQ(drawer.overriddenHelp({"openControlPanelDrawer"}), std::nullopt);
}

}  // namespace
}  // namespace settingskeyboard_test
