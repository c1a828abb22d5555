#include "tests/VaroMint_Pro/app/DockProgramFixture.h"

#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include <memory>

namespace settingsgeneral_test {
namespace {

namespace K = varomint::SettingsKeys;

// The page on the running program: its switches reach the status bar and the dock windows.
class GeneralSettingsProgramTest : public DockProgramTest {
protected:
    void clickSwitch(const QString& id) {
        for (auto* row : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*row) == id) row->findChild<corvalle::SettingsSwitch*>()->click();
        settle();
    }

    std::unique_ptr<varomint::GeneralSettingsPage> page;
};

TEST_F(GeneralSettingsProgramTest, TheMenuBarIconSwitchTakesTheStatusItemAwayAndBringsItBack) {
    launch();
    page = std::make_unique<varomint::GeneralSettingsPage>(delegate.get(), profiles(), permissions(), screenMemory());
    settle();
    ASSERT_TRUE(delegate->hasStatusBarItem());
    sim.journal().clear();

    clickSwitch(QStringLiteral("general.menuBarIcon"));
    EXPECT_FALSE(delegate->hasStatusBarItem());
    clickSwitch(QStringLiteral("general.menuBarIcon"));
    EXPECT_TRUE(delegate->hasStatusBarItem());
    EXPECT_EQ(kinds({"statusBar.removeItem", "statusBar.createItem"}),
              (QStringList{"statusBar.removeItem", "statusBar.createItem"}));
}

TEST_F(GeneralSettingsProgramTest, ChangingTheDockEdgeWhileThePageIsShownBuildsTheDockWindowsAnew) {
    launch();
    page = std::make_unique<varomint::GeneralSettingsPage>(delegate.get(), profiles(), permissions(), screenMemory());
    settle();
    const QPointer<varomint::DockContainerView> before = container(mainKey());
    ASSERT_TRUE(before);

    set(K::dockPinOffset(), 300.0);
    settle();
    EXPECT_EQ(container(mainKey()), before.data()) << "the anchor offset is no layout value";

    set(K::dockPosition(), varomint::DockPosition::left);
    settle();
    varomint::DockContainerView* after = container(mainKey());
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.data());
    EXPECT_GT(after->window()->height(), after->window()->width()) << "the new window stands on the left edge";
}

}  // namespace
}  // namespace settingsgeneral_test
