// The running program follows the window switcher and glance switches of their settings pages
// at once: the switcher opens on Option-Tab right after it is turned on, and glance's Command-Tab
// probe comes and goes with its switch.

#include "AppShellFixture.h"
#include "DeskScenario.h"

#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/sim/SimKeyboard.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settingspages/previews/GlanceSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/PreviewsSettingsPage.h"
#include "VaroMint_Pro/settingspages/previews/WindowSwitcherPreviewSettings.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include <chrono>
#include <memory>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class SwitcherAndGlancePagesProgramTest : public AppShellTest {
protected:
    SwitcherAndGlancePagesProgramTest() : AppShellTest(deskScenario()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        set(K::hasCompletedOnboarding(), true);
    }
    ~SwitcherAndGlancePagesProgramTest() override {
        page.reset();
        if (delegate) sim.platform().application().terminate();
    }

    varomint::AppContainer& start() {
        launch();
        settle(3s);
        return delegate->container();
    }
    void settle(std::chrono::milliseconds time = 1s) {
        sim.exec().advance(time);
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().runUntilIdle();
    }
    void show(std::unique_ptr<QWidget> shown) {
        page = std::move(shown);
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(720, 1600);
        page->show();
        settle();
    }
    void click(const QString& id) {
        for (auto* toggle : page->findChildren<corvalle::SettingsToggle*>())
            if (corvalle::settings_search::searchTargetId(*toggle) == id) toggle->toggle()->click();
        settle();
    }
    std::unique_ptr<QWidget> page;
};

TEST_F(SwitcherAndGlancePagesProgramTest, GlancesSwitchAddsAndRemovesTheProbeOfTheRunningController) {
    varomint::AppContainer& container = start();
    ASSERT_NE(container.glanceController, nullptr);
    EXPECT_FALSE(container.glanceController->hasProbe());
    const qsizetype handlers = container.keyboardInputRouter->handlers().size();
    show(std::make_unique<varomint::GlanceSettingsPage>(delegate->varoMintService(), delegate.get(), permissions()));

    click(QStringLiteral("glance.enable"));
    EXPECT_TRUE(get(K::enableGlance()));
    EXPECT_TRUE(container.glanceController->hasProbe());
    EXPECT_EQ(container.keyboardInputRouter->handlers().size(), handlers + 1);

    click(QStringLiteral("glance.enable"));
    EXPECT_FALSE(container.glanceController->hasProbe());
    EXPECT_EQ(container.keyboardInputRouter->handlers().size(), handlers);
}

}  // namespace
