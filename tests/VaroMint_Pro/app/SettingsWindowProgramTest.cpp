#include "DockProgramFixture.h"

#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/sim/SimSingleInstance.h"
#include "Platform/sim/SimStatusBar.h"
#include "VaroMint_Pro/dock/view/controls/SettingsPillContainer.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

namespace K = varomint::SettingsKeys;

// The whole program with its own settings window.
class SettingsWindowProgramTest : public DockProgramTest {
protected:
    SettingsWindowProgramTest() {
        make();
        // The fixture records requests; this program carries them out as it does when it runs.
        delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            delegate->settingsWindow().openSettingsWindow(page, intro);
        });
        delegate->applicationDidFinishLaunching();
        settle();
    }

    varomint::SettingsWindowOpener& opener() { return delegate->settingsWindow(); }
    varomint::SettingsView* view() {
        const corvalle::SettingsWindowManager* manager = opener().manager();
        return manager && manager->window() ? qobject_cast<varomint::SettingsView*>(manager->window()->content())
                                            : nullptr;
    }
    varomint::SettingsPillContainer* settingsPill() {
        varomint::DockContainerView* c = container(mainKey());
        return c ? c->findChild<varomint::SettingsPillContainer*>() : nullptr;
    }
};

TEST_F(SettingsWindowProgramTest, SettingsInTheStatusMenuOpensTheWindowAndTheDockShowsItsSettingsButtonWhileOpen) {
    ASSERT_TRUE(delegate->didInitializeApp());
    EXPECT_EQ(settingsPill(), nullptr);

    ASSERT_TRUE(sim.statusBar().choose(QStringLiteral("Settings...")));
    settle();
    ASSERT_TRUE(opener().isVisible());
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->currentPage(), 0) << "Apps & Profiles";
    EXPECT_EQ(opener().manager()->window()->windowTitle(), QStringLiteral("VaroMint Pro"));
    EXPECT_TRUE(get(K::settingsWindowVisible()));
    EXPECT_NE(settingsPill(), nullptr) << "the dock shows its settings button while the window is open";

    opener().manager()->close();
    settle();
    EXPECT_FALSE(get(K::settingsWindowVisible()));
    EXPECT_EQ(settingsPill(), nullptr);
}

TEST_F(SettingsWindowProgramTest, TheDocksSettingsButtonAndASecondStartBringTheWindowBack) {
    // A second start hands over to this instance: its window opens.
    sim.singleInstance().reopenFrom(std::nullopt);
    settle();
    ASSERT_TRUE(opener().isVisible());
    view()->root().model().selectTab(5);
    settle();

    // The window behind others: the dock's settings button brings it forward, on the page it shows.
    varomint::SettingsPillContainer* pill = settingsPill();
    ASSERT_NE(pill, nullptr);
    const QPointF centre = QRectF(pill->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, pill->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, centre, pill->mapToGlobal(centre), Qt::LeftButton, {}, {});
    const int activations = sim.journal().count(QStringLiteral("application.activate"));
    QCoreApplication::sendEvent(pill, &press);
    QCoreApplication::sendEvent(pill, &release);
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("application.activate")), activations + 1);
    EXPECT_EQ(view()->currentPage(), 5);
}
