#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/test/SimScope.h"
#include "Platform/core/Platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::InMemoryDefaultsDomain;
using platform::ModifierKeySide;
using platform::Shortcut;
using platform::ShortcutStore;
using platform::Value;
using platform::ValueMap;

constexpr std::uint32_t kCmd = 0x100;
constexpr std::uint32_t kShift = 0x200;
constexpr std::uint32_t kOption = 0x800;
constexpr std::uint32_t kControl = 0x1000;
constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kW = 13;

class ShortcutStoreTest : public ::testing::Test {
protected:
    InMemoryDefaultsDomain domain{"com.example.app"};
    ShortcutStore store{domain};
};

TEST_F(ShortcutStoreTest, StoresADictionaryOfKeyCodeAndModifiers) {
    store.setShortcut("previewNavigator", Shortcut{kW, kOption});
    EXPECT_EQ(domain.persistentDomain().value("Shortcut_previewNavigator"),
              Value(ValueMap{{"keyCode", 13}, {"modifiers", 0x800}}));
    EXPECT_EQ(store.shortcut("previewNavigator"), (Shortcut{kW, kOption}));
}

TEST_F(ShortcutStoreTest, ReadsTheDefaultUntilSomethingIsStored) {
    store.registerName("altTabWindowSwitcher", Shortcut{kTab, kOption});
    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{kTab, kOption}));
    EXPECT_FALSE(store.hasEntry("altTabWindowSwitcher"));
    EXPECT_TRUE(domain.persistentDomain().isEmpty()) << "a default is never written";

    store.setShortcut("altTabWindowSwitcher", Shortcut{kTab, kCmd});
    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), (Shortcut{kTab, kCmd}));
}

TEST_F(ShortcutStoreTest, ClearingANameWithADefaultLeavesAnExplicitNone) {
    store.registerName("altTabWindowSwitcher", Shortcut{kTab, kOption});
    store.setShortcut("altTabWindowSwitcher", std::nullopt);

    EXPECT_EQ(store.shortcut("altTabWindowSwitcher"), std::nullopt) << "the default must not come back";
    EXPECT_TRUE(store.hasEntry("altTabWindowSwitcher"));
    EXPECT_EQ(domain.persistentDomain().value("Shortcut_altTabWindowSwitcher"), Value("none"));
}

TEST_F(ShortcutStoreTest, ClearingANameWithoutADefaultRemovesTheEntry) {
    store.registerName("windowCycleConfirmKey");
    store.setShortcut("windowCycleConfirmKey", Shortcut{36, 0});
    store.setShortcut("windowCycleConfirmKey", std::nullopt);
    EXPECT_FALSE(store.hasEntry("windowCycleConfirmKey"));
    EXPECT_EQ(store.shortcut("windowCycleConfirmKey"), std::nullopt);

    // Names never registered behave the same.
    store.setShortcut("directDockProfile-A1", Shortcut{18, kOption});
    store.setShortcut("directDockProfile-A1", std::nullopt);
    EXPECT_FALSE(store.hasEntry("directDockProfile-A1"));
}

TEST_F(ShortcutStoreTest, AnUnreadableEntryReadsAsTheDefault) {
    store.registerName("cycleDockSet", Shortcut{35, kOption});
    const std::vector<Value> unreadable{
        Value("Option-P"),
        Value(ValueMap{{"keyCode", 35}}),
        Value(ValueMap{{"keyCode", 70000}, {"modifiers", 0x800}}),
        Value(ValueMap{{"keyCode", -1}, {"modifiers", 0x800}}),
        Value(ValueMap{{"keyCode", "35"}, {"modifiers", 0x800}}),
        Value(35),
    };
    for (const Value& entry : unreadable) {
        domain.set("Shortcut_cycleDockSet", entry);
        EXPECT_EQ(store.shortcut("cycleDockSet"), (Shortcut{35, kOption})) << entry.debugText().toStdString();
        EXPECT_TRUE(store.hasEntry("cycleDockSet"));
    }
}

TEST_F(ShortcutStoreTest, NamesWithEntriesListsOnlyStoredShortcuts) {
    store.registerName("toggleDockHidden", Shortcut{4, kOption});
    store.registerName("altTabWindowSwitcher", Shortcut{kTab, kOption});
    store.setShortcut("altTabWindowSwitcher", std::nullopt);
    store.setShortcut("directDockProfile-B2", Shortcut{19, kControl});
    domain.set("Shortcut", 1);  // the bare prefix names nothing
    domain.set("dockPosition", "\"bottom\"");

    QStringList names = store.namesWithEntries();
    names.sort();
    EXPECT_EQ(names, (QStringList{"altTabWindowSwitcher", "directDockProfile-B2"}));
}

TEST_F(ShortcutStoreTest, PauseIsCountedAcrossRecorders) {
    EXPECT_FALSE(store.isPaused());
    auto first = store.pause();
    {
        auto second = store.pause();
        EXPECT_TRUE(store.isPaused());
    }
    EXPECT_TRUE(store.isPaused()) << "one recorder still holds a pause";
    ShortcutStore::PauseToken moved = std::move(first);
    EXPECT_TRUE(store.isPaused());
    moved.release();
    moved.release();
    EXPECT_FALSE(store.isPaused());
}

TEST_F(ShortcutStoreTest, ShouldFireMatchesKeyModifiersAndPause) {
    store.registerName("altTabWindowSwitcher", Shortcut{kTab, kOption});
    constexpr std::uint32_t leftOption = 0x20;
    EXPECT_TRUE(store.shouldFire("altTabWindowSwitcher", {kTab, kOption}, leftOption));
    EXPECT_FALSE(store.shouldFire("altTabWindowSwitcher", {kTab, kOption | kShift}, leftOption));
    EXPECT_FALSE(store.shouldFire("altTabWindowSwitcher", {kW, kOption}, leftOption));
    const auto recording = store.pause();
    EXPECT_FALSE(store.shouldFire("altTabWindowSwitcher", {kTab, kOption}, leftOption));
}

struct SideCase {
    ModifierKeySide side;
    std::uint32_t modifiers;
    std::uint32_t deviceFlags;
    bool fires;
};

class ModifierSideTest : public ShortcutStoreTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ModifierSideTest, HotKeyFiresOnlyOnTheAllowedSide) {
    const SideCase& c = GetParam();
    store.setModifierKeySide(c.side);
    store.setShortcut("hideActiveWindow", Shortcut{kW, c.modifiers});
    EXPECT_EQ(store.shouldFire("hideActiveWindow", {kW, c.modifiers}, c.deviceFlags), c.fires);
}

// Device bits: left control 0x1, left shift 0x2, right shift 0x4, left command 0x8,
// right command 0x10, left option 0x20, right option 0x40, right control 0x2000.
INSTANTIATE_TEST_SUITE_P(
    Sides, ModifierSideTest,
    ::testing::Values(SideCase{ModifierKeySide::both, kOption, 0x40, true},
                      SideCase{ModifierKeySide::both, kOption, 0x20, true},
                      SideCase{ModifierKeySide::leftOnly, kOption, 0x20, true},
                      SideCase{ModifierKeySide::leftOnly, kOption, 0x40, false},
                      SideCase{ModifierKeySide::rightOnly, kOption, 0x40, true},
                      SideCase{ModifierKeySide::rightOnly, kOption, 0x20, false},
                      SideCase{ModifierKeySide::leftOnly, kCmd | kShift, 0x08 | 0x02, true},
                      SideCase{ModifierKeySide::leftOnly, kCmd | kShift, 0x08 | 0x04, false},
                      SideCase{ModifierKeySide::rightOnly, kControl, 0x2000, true},
                      SideCase{ModifierKeySide::rightOnly, kControl, 0x1, false},
                      SideCase{ModifierKeySide::leftOnly, 0, 0, true}));

// As a PC keyboard's caps read: Ctrl, Alt, Shift, Super, then the key, joined by "+".
TEST(ShortcutDisplayText, ModifiersInControlOptionShiftCommandOrder) {
    struct Case {
        Shortcut shortcut;
        const char16_t* text;
    };
    const std::vector<Case> cases{
        {{kTab, kOption}, u"Alt+Tab"},
        {{12, kCmd | kShift | kOption | kControl}, u"Ctrl+Alt+Shift+Super+Q"},
        {{8, kCmd | kControl}, u"Ctrl+Super+C"},
        {{36, 0}, u"Return"},
        {{0x7A, kShift}, u"Shift+F1"},
        {{0x33, kControl}, u"Ctrl+Backspace"},
        {{0x7E, kCmd}, u"Super+Up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutStore::displayText(c.shortcut), QString::fromUtf16(c.text));
}

TEST_F(ShortcutStoreTest, OnChangedReportsEveryWrittenName) {
    QStringList seen;
    platform::Subscription subscription = store.onChanged([&](const QString& name) { seen.append(name); });
    store.setShortcut("previewNavigator", Shortcut{kW, kOption});
    store.setShortcut("windowCycleBackKey", std::nullopt);
    subscription.cancel();
    store.setShortcut("previewNavigator", std::nullopt);
    EXPECT_EQ(seen, (QStringList{"previewNavigator", "windowCycleBackKey"}));
}

TEST(ShortcutStoreArea, ThePlatformKeepsShortcutsInTheAppDomain) {
    platform::test::SimScope sim;
    platform::Platform& p = platform::Platform::current();
    p.shortcuts().setShortcut("toggleDockHidden", Shortcut{4, kOption});
    EXPECT_EQ(p.defaults().standard().object("Shortcut_toggleDockHidden"),
              Value(ValueMap{{"keyCode", 4}, {"modifiers", 0x800}}));
}

}  // namespace
