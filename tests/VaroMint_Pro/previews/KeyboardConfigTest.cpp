#include "Platform/core/Platform.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"

#include <gtest/gtest.h>

namespace {

using varomint::PreviewAction;
using varomint::PreviewContext;
using varomint::PreviewKeyboardActionBinding;
using varomint::PreviewNavigationKey;
using varomint::WindowPreviewKeyboardConfig;
namespace K = varomint::SettingsKeys;

class KeyboardConfigTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    platform::ShortcutStore& shortcuts() { return sim.platform().shortcuts(); }
    void record(const char* name, std::uint16_t keyCode) {
        shortcuts().setShortcut(QString::fromLatin1(name), platform::Shortcut{keyCode, 0x100});
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
};

PreviewKeyboardActionBinding binding(qint64 id, PreviewAction action, quint16 key, bool enabled = true) {
    return {id, action, key, enabled};
}

TEST_F(KeyboardConfigTest, NothingStored) {
    const WindowPreviewKeyboardConfig c = WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview);
    EXPECT_TRUE(c.shortcutsEnabled);
    EXPECT_FALSE(c.previewsEnabled);
    EXPECT_EQ(c.activationMode, varomint::WindowCycleActivationMode::onKeyRelease);
    EXPECT_EQ(c.confirmKeyCode, std::uint16_t(36));
    EXPECT_EQ(c.backKeyCode, std::nullopt);
    EXPECT_EQ(c.actionBindings, PreviewKeyboardActionBinding::defaults());
}

TEST_F(KeyboardConfigTest, EachContextFollowsItsOwnSwitch) {
    defaults().set(K::enableAltTabWindowSwitcher(), true);
    EXPECT_FALSE(WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview).previewsEnabled);
    EXPECT_TRUE(WindowPreviewKeyboardConfig::current(PreviewContext::altTabWindowSwitcher).previewsEnabled);
    EXPECT_FALSE(WindowPreviewKeyboardConfig::current(PreviewContext::glance).previewsEnabled);
    defaults().set(K::enableGlance(), true);
    EXPECT_TRUE(WindowPreviewKeyboardConfig::current(PreviewContext::glance).previewsEnabled);
}

TEST_F(KeyboardConfigTest, StoredBindingsAreRepairedThenFilteredAgainstTheNavigationKeys) {
    // Ids 0 and 2 only, one of them on the back key: the missing default 1 is appended, and the
    // binding on the back key is never effective.
    defaults().set(K::previewKeyboardActionBindings(),
                   QList<PreviewKeyboardActionBinding>{binding(2, PreviewAction::hide, 4),
                                                       binding(0, PreviewAction::quit, 11)});
    record("windowCycleBackKey", 11);
    const WindowPreviewKeyboardConfig c = WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview);
    EXPECT_EQ(c.backKeyCode, std::uint16_t(11));
    EXPECT_EQ(c.actionBindings, (QList<PreviewKeyboardActionBinding>{binding(2, PreviewAction::hide, 4),
                                                                      binding(1, PreviewAction::minimize, 46)}));
}

TEST_F(KeyboardConfigTest, ConfirmKeyFromTheRecordedShortcutOrTheSetting) {
    defaults().set(K::windowCycleConfirmKeyCode(), 49);
    EXPECT_EQ(WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview).confirmKeyCode, std::uint16_t(49));
    record("windowCycleConfirmKey", 76);
    EXPECT_EQ(WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview).confirmKeyCode, std::uint16_t(76));
    defaults().set(K::windowCycleConfirmKeyDisabled(), true);
    EXPECT_EQ(WindowPreviewKeyboardConfig::current(PreviewContext::dockPreview).confirmKeyCode, std::nullopt);
}

TEST(KeyboardBindings, EffectiveBindingsSkipDisabledReservedAndTakenKeysAndStopAtThree) {
    const struct {
        const char* what;
        QList<PreviewKeyboardActionBinding> bindings;
        std::optional<std::uint16_t> confirm;
        std::optional<std::uint16_t> back;
        QList<qint64> kept;
    } cases[] = {
        {"disabled", {binding(0, PreviewAction::close, 12, false), binding(1, PreviewAction::hide, 4)}, 36, {}, {1}},
        {"same key twice", {binding(0, PreviewAction::close, 12), binding(1, PreviewAction::hide, 12)}, 36, {}, {0}},
        {"navigation keys",
         {binding(0, PreviewAction::close, 53), binding(1, PreviewAction::close, 123), binding(2, PreviewAction::close, 126),
          binding(3, PreviewAction::close, 36), binding(4, PreviewAction::close, 7), binding(5, PreviewAction::hide, 8)},
         36, 7, {5}},
        {"Return with confirming off", {binding(0, PreviewAction::close, 36)}, {}, {}, {0}},
        {"at most three",
         {binding(0, PreviewAction::close, 1), binding(1, PreviewAction::hide, 2), binding(2, PreviewAction::quit, 3),
          binding(3, PreviewAction::focus, 4)},
         36, {}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<qint64> kept;
        for (const auto& b : WindowPreviewKeyboardConfig::effectiveBindings(c.bindings, c.confirm, c.back)) kept.append(b.id);
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(KeyboardBindings, NavigationKeyClassification) {
    const struct {
        std::uint16_t key;
        std::optional<std::uint16_t> confirm;
        std::optional<std::uint16_t> back;
        PreviewNavigationKey result;
    } cases[] = {
        {123, 123, {}, PreviewNavigationKey::previous}, {124, 36, {}, PreviewNavigationKey::next},
        {125, 36, {}, PreviewNavigationKey::down},      {126, 36, {}, PreviewNavigationKey::up},
        {36, 36, 36, PreviewNavigationKey::previous},   {36, 36, {}, PreviewNavigationKey::confirm},
        {53, {}, {}, PreviewNavigationKey::escape},     {36, {}, {}, PreviewNavigationKey::none},
        {12, 36, 11, PreviewNavigationKey::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPreviewKeyboardConfig::navigationKey(c.key, c.confirm, c.back), c.result) << c.key;
}

TEST_F(KeyboardConfigTest, ReservedKeysAddTheConfirmAndBackKeys) {
    defaults().set(K::windowCycleConfirmKeyDisabled(), true);
    EXPECT_EQ(WindowPreviewKeyboardConfig::reservedKeyCodes(),
              (QSet<std::uint16_t>{53, 123, 124, 125, 126, 36, 76, 51, 48}));
    defaults().set(K::windowCycleConfirmKeyDisabled(), false);
    defaults().set(K::windowCycleConfirmKeyCode(), 49);
    record("windowCycleBackKey", 50);
    EXPECT_EQ(WindowPreviewKeyboardConfig::reservedKeyCodes(),
              (QSet<std::uint16_t>{53, 123, 124, 125, 126, 36, 76, 51, 48, 49, 50}));
}

}  // namespace
