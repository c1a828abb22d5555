#include "AppShellFixture.h"

#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/app/MenuHandler.h"
#include "VaroMint_Pro/app/UpdateServiceProtocol.h"
#include "VaroMint_Pro/app/Restart.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"

#include "Platform/bundle/Bundles.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimSingleInstance.h"
#include "Platform/sim/SimStatusBar.h"

#include <QAction>
#include <QMenu>

namespace K = varomint::SettingsKeys;

class StatusMenuTest : public AppShellTest {
protected:
    StatusMenuTest() {
        set(K::hasCompletedOnboarding(), true);
        launch();
        sim.exec().advance(std::chrono::seconds(1));  // the background check at start ends
        sim.journal().clear();
    }
    platform::sim::SimStatusBar& bar() { return sim.statusBar(); }
};

TEST_F(StatusMenuTest, EachClickOpensAFreshMenuOfTheFiveItems) {
    ASSERT_TRUE(bar().click());
    ASSERT_TRUE(bar().click());
    EXPECT_EQ(bar().lastMenuTitles(),
              (QStringList{"Settings...", "Check for Updates...", "-", "Restart", "Quit VaroMint Pro"}));
    EXPECT_EQ(sim.journal().count(QStringLiteral("statusBar.menuOpened")), 2);

    const std::unique_ptr<QMenu> menu = delegate->menuHandler().makeMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(actions[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(actions[1]->shortcut().isEmpty());
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->toolTip(), QStringLiteral("Restart"));
}

TEST_F(StatusMenuTest, SettingsOpensTheSettingsWindowAndQuitTerminates) {
    ASSERT_TRUE(bar().choose(QStringLiteral("Settings...")));
    ASSERT_EQ(settingsRequests.size(), 1);
    EXPECT_EQ(settingsRequests[0], QStringLiteral("no page"));
    EXPECT_FALSE(sim.platform().application().isTerminating());

    ASSERT_TRUE(bar().choose(QStringLiteral("Quit VaroMint Pro")));
    EXPECT_TRUE(sim.platform().application().isTerminating());
    EXPECT_EQ(bar().itemCount(), 0);
}

TEST_F(StatusMenuTest, CheckForUpdatesStartsAUserInitiatedCheck) {
    ASSERT_TRUE(bar().choose(QStringLiteral("Check for Updates...")));
    const auto checks = sim.journal().entries(QStringLiteral("update.check"));
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].fields.value(QStringLiteral("background")), platform::Value(false));
    EXPECT_EQ(delegate->container().updateService.updateStatus().kind, varomint::UpdateStatus::Kind::checking);
}

TEST_F(StatusMenuTest, TheSettingShowsAndHidesTheItem) {
    delegate->installStatusItem();
    EXPECT_EQ(bar().itemCount(), 1);

    delegate->menuHandler().toggleMenuBarIconAction();
    EXPECT_FALSE(get(K::showMenuBarIcon()));
    EXPECT_EQ(bar().itemCount(), 0);
    EXPECT_FALSE(bar().click());

    delegate->menuHandler().showMenuBarIconAction();
    EXPECT_TRUE(get(K::showMenuBarIcon()));
    EXPECT_EQ(bar().itemCount(), 1);
    EXPECT_EQ(sim.journal().count(QStringLiteral("statusBar.createItem")), 1);
}

TEST_F(StatusMenuTest, RestartHandsOverToTheNewInstanceOrStaysAndSays) {
    const QString bundle = sim.platform().bundles().mainBundle().bundlePath();

    // Launched, and the new instance takes over: we quit, nothing is said.
    ASSERT_TRUE(bar().choose(QStringLiteral("Restart")));
    const auto launches = sim.journal().entries(QStringLiteral("processes.launch"));
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("path")), platform::Value(QStringLiteral("/usr/bin/open")));
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("arguments")),
              platform::Value(platform::ValueList{QStringLiteral("-n"), bundle}));
    EXPECT_FALSE(sim.platform().application().isTerminating());
    sim.exec().advance(std::chrono::seconds(2));
    sim.singleInstance().requestReplace();
    EXPECT_TRUE(sim.platform().application().isTerminating());
    sim.exec().advance(varomint::kRestartHandOverTimeout);
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 0);
}

TEST_F(StatusMenuTest, RestartThatCannotLaunchOrIsNeverTakenOverKeepsRunning) {
    // The tool cannot be started: told at once.
    sim.faults().on("processes.launchDetached").fail().times(1);
    sim.modal().answer(1000);
    varomint::restartApplication(sim.platform());
    ASSERT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 1);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("modal.alert"))[0].fields.value(QStringLiteral("message")),
              platform::Value(QStringLiteral("Could Not Restart")));
    EXPECT_FALSE(sim.platform().application().isTerminating());

    // Started, but no new instance ever takes over: told when the wait is over.
    sim.modal().answer(1000);
    varomint::restartApplication(sim.platform());
    sim.exec().advance(varomint::kRestartHandOverTimeout - std::chrono::milliseconds(1));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 1);
    sim.exec().advance(std::chrono::milliseconds(1));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 2);
    EXPECT_FALSE(sim.platform().application().isTerminating());
}
