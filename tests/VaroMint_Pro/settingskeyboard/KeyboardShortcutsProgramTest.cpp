// The running program follows the keyboard shortcuts page at once: a direct profile shortcut
// typed into its row's field switches the dock until the row is removed, and the modifier side
// picked on the page decides which physical key the very next press must be held with.

#include "tests/VaroMint_Pro/app/AppShellFixture.h"
#include "tests/VaroMint_Pro/app/DeskScenario.h"

#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/SimKeyboard.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settingspages/keyboard/DirectProfileShortcuts.h"
#include "VaroMint_Pro/settingspages/keyboard/KeyboardShortcutsSettingsPage.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "support/KeyEvents.h"

#include <QAction>
#include <QMenu>

#include <chrono>

namespace settingskeyboard_test {
namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::DockProfileManager;

constexpr std::uint16_t kLeftOption = 58, kRightOption = 61, kLeftControl = 59, k1 = 18, kP = 35;

class KeyboardShortcutsProgramTest : public AppShellTest {
protected:
    KeyboardShortcutsProgramTest() : AppShellTest(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::hasCompletedOnboarding(), true);
        set(K::directProfileShortcutTarget(), varomint::DirectProfileShortcutTarget::allDisplays);
        withProfiles([](DockProfileManager& profiles) {
            profiles.setProfiles({varomint::DockProfile(QStringLiteral("desk"), QStringLiteral("Desk"), {}),
                                  varomint::DockProfile(QStringLiteral("work"), QStringLiteral("Work"), {})});
            profiles.setActiveProfile(QStringLiteral("desk"));
        });
    }
    ~KeyboardShortcutsProgramTest() override {
        if (delegate) sim.platform().application().terminate();
    }

    void settle(std::chrono::milliseconds time = 300ms) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    // The key pressed while `modifier` is held down.
    void press(std::uint16_t modifier, std::uint16_t key) {
        sim.keyboard().pressModifier(modifier);
        sim.keyboard().key(key);
        sim.keyboard().releaseModifier(modifier);
        settle();
    }
    QString active() { return profiles().activeProfileId(); }
    varomint::DirectProfileShortcutsBlock& block(varomint::KeyboardShortcutsSettingsPage& page) {
        varomint::DirectProfileShortcutsBlock* found = nullptr;
        for (QWidget* child : page.findChildren<QWidget*>())
            if (auto* block = dynamic_cast<varomint::DirectProfileShortcutsBlock*>(child)) found = block;
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST_F(KeyboardShortcutsProgramTest, ADirectProfileShortcutSwitchesTheDockUntilItsRowIsRemoved) {
    launch();
    settle(2s);
    varomint::KeyboardShortcutsSettingsPage page(sim.platform(), profiles());
    page.show();
    page.activateWindow();
    settle();
    for (QAction* item : block(page).addButton()->menu()->actions())
        if (item->text() == "Work") item->trigger();
    settle();
    ASSERT_EQ(block(page).profileRows().size(), 1);
    // ⌥1 typed into the new row's field.
    QWidget* field = block(page).profileRows().first().recorder->field();
    field->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(field->hasFocus());
    keyboard::press(*field, Qt::Key_1, Qt::AltModifier);
    settle();
    ASSERT_EQ(sim.platform().shortcuts().shortcut(varomint::ShortcutNames::directDockProfile("work")),
              (platform::Shortcut{k1, platform::kCarbonOptionKey}));

    press(kLeftOption, k1);
    EXPECT_EQ(active(), "work");

    profiles().setActiveProfile(QStringLiteral("desk"));
    block(page).profileRows().first().removeButton->click();
    settle();
    press(kLeftOption, k1);
    EXPECT_EQ(active(), "desk") << "the removed row's shortcut acts no more";
}

TEST_F(KeyboardShortcutsProgramTest, TheSidePickedOnThePageJudgesTheNextKeyPress) {
    set(K::directProfileShortcutProfileIds(), {"work"});
    launch();
    settle(2s);
    sim.platform().shortcuts().setShortcut(varomint::ShortcutNames::directDockProfile("work"),
                                           platform::Shortcut{k1, platform::kCarbonOptionKey});
    varomint::KeyboardShortcutsSettingsPage page(sim.platform(), profiles());
    settle();
    auto* side = qobject_cast<corvalle::SettingsPicker*>(page.row("interactions.modifierKeySide"));
    ASSERT_NE(side, nullptr);
    side->menu()->setCurrentIndex(2);  // Right Only
    emit side->menu()->activated(2);

    press(kLeftOption, k1);
    EXPECT_EQ(active(), "desk") << "the left Option no longer counts";
    press(kRightOption, k1);
    EXPECT_EQ(active(), "work");
}

TEST_F(KeyboardShortcutsProgramTest, AnInitializerPickedOnThePageMovesTheDockShortcutsAtOnce) {
    launch();
    settle(2s);
    ASSERT_NE(delegate->windowsManager(), nullptr);
    const varomint::DockNavController& nav = delegate->windowsManager()->dockNavController();
    varomint::KeyboardShortcutsSettingsPage page(sim.platform(), profiles());
    settle();
    press(kLeftOption, kP);
    const int cycled = nav.profileCycleGeneration();
    EXPECT_GT(cycled, 0) << "Option-P cycles the dock set";

    auto* initializer = qobject_cast<corvalle::SettingsPicker*>(page.row("interactions.keyboardInitializer"));
    ASSERT_NE(initializer, nullptr);
    initializer->menu()->setCurrentIndex(1);  // Control
    emit initializer->menu()->activated(1);
    settle();
    press(kLeftOption, kP);
    EXPECT_EQ(nav.profileCycleGeneration(), cycled);
    press(kLeftControl, kP);
    EXPECT_EQ(nav.profileCycleGeneration(), cycled + 1);
}

}  // namespace
}  // namespace settingskeyboard_test
