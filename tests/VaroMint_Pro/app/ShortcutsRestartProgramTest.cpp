#include "AppShellFixture.h"

#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutKind.h"

namespace {

using platform::Shortcut;
using varomint::InitializerShortcutDefinition;
using varomint::ResettableKeyboardShortcutKind;

class ShortcutsRestartProgramTest : public AppShellTest {
protected:
    void restart() {
        delegate.reset();
        launch();
    }
    varomint::ShortcutContext context() { return {varomint::Defaults::standard(), sim.platform().shortcuts(), {}}; }
    std::optional<Shortcut> stored(const QString& name) { return sim.platform().shortcuts().shortcut(name); }
};

// What the shortcut fields record is what the program starts with next time: a cleared shortcut
// with a default does not come back, a recorded one keeps its keys.
TEST_F(ShortcutsRestartProgramTest, RecordedAndClearedShortcutsSurviveARestart) {
    const auto switcher =
        ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::altTabWindowSwitcher);
    const auto navigator = ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition::previewNavigator);
    const auto drawer = ResettableKeyboardShortcutKind::controlPanelDrawer();
    launch();
    ASSERT_EQ(stored("altTabWindowSwitcher"), (Shortcut{48, 0x800}));

    switcher.store(context(), std::nullopt);
    navigator.store(context(), Shortcut{13, 0x1000});
    drawer.store(context(), Shortcut{8, 0x100 | 0x200});
    restart();

    EXPECT_EQ(stored("altTabWindowSwitcher"), std::nullopt);
    EXPECT_EQ(stored("previewNavigator"), (Shortcut{13, 0x1000}));
    EXPECT_TRUE(get(varomint::SettingsKeys::keyboardInitializerShortcutOverrides()).contains("previewNavigator"));
    EXPECT_EQ(stored("openControlPanelDrawer"), (Shortcut{8, 0x100 | 0x200}));
}

}  // namespace
