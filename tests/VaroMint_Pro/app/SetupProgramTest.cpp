// The Setup tab of the running program: the first start that opens it with the permission
// explanation, the services that wait for onboarding and start once, the later starts that do not
// show it, the directory that leads to each setting, and cloning the system Dock into the profile.

#include "DockProgramFixture.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/shell/SettingsSearchHighlight.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/SimModalUI.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightItem.h"
#include "VaroMint_Pro/settingspages/setup/PermissionPreflightSheet.h"
#include "VaroMint_Pro/settingspages/setup/SetupDirectoryStepRow.h"
#include "VaroMint_Pro/settingspages/setup/SetupHeroView.h"
#include "VaroMint_Pro/settingspages/setup/SetupSettingsPage.h"

#include <QFile>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::SetupSettingsPage;

constexpr int kSetupTab = 14;

class SetupProgramTest : public DockProgramTest {
protected:
    ~SetupProgramTest() override { quellarix::Quellarix::setLoggingEnabled(false); }

    void start() {
        make();
        delegate->setSettingsWindowOpener([this](std::optional<int> page, bool intro) {
            delegate->settingsWindow().openSettingsWindow(page, intro);
        });
        delegate->applicationDidFinishLaunching();
        settle();
        pass();
    }
    // A second delegate on the same settings.
    void restart() {
        sim.platform().application().terminate();
        delegate.reset();
        quellarix::Quellarix::resetSharedForTesting();
        quellarix::SystemPermissions::resetProcessStateForTesting();
        start();
    }
    void pass(int steps = 20) {
        for (int i = 0; i < steps; ++i) {
            sim.exec().advance(50ms);
            sim.processQtEvents();
        }
    }
    varomint::SettingsView* view() {
        const corvalle::SettingsWindowManager* manager = delegate->settingsWindow().manager();
        return manager && manager->window() && manager->window()->isVisible()
                   ? qobject_cast<varomint::SettingsView*>(manager->window()->content())
                   : nullptr;
    }
    SetupSettingsPage* setupPage() { return view() ? qobject_cast<SetupSettingsPage*>(view()->root().page()) : nullptr; }
    SetupSettingsPage* openSetup() {
        delegate->openSettingsWindow(kSetupTab, false);
        pass();
        return setupPage();
    }
    static bool sheetShown(const SetupSettingsPage& page) {
        return page.preflightSheet() && page.preflightSheet()->isVisible();
    }
    void finishSheet(SetupSettingsPage& page) {
        ASSERT_TRUE(sheetShown(page));
        for (std::size_t i = 0; i < varomint::permissionPreflightItems().size(); ++i) page.preflight()->primaryButton()->click();
        pass();
    }
    void installDockFile() {
        QFile fixture(VAROMINT_FIXTURES_DIR "/dock/com.apple.dock.plist");
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        const QString folder = sim.platform().locations().home() + QStringLiteral("/Library/Preferences");
        (void)sim.platform().fileSystem().createDirectory(folder);
        ASSERT_TRUE(sim.platform().fileSystem().writeAtomically(folder + QStringLiteral("/com.apple.dock.plist"),
                                                                 fixture.readAll()));
    }
    QList<varomint::DockItem> activeItems() {
        return varomint::DockProfileManager::shared().activeProfile().configuration.pinnedItems;
    }
    int count(const char* kind) { return int(sim.journal().count(QString::fromLatin1(kind))); }
};

TEST_F(SetupProgramTest, AFirstStartShowsSetupWithTheExplanationOnceAndFinishingItStartsTheProgramOnce) {
    set(K::hasCompletedOnboarding(), false);
    start();

    ASSERT_NE(view(), nullptr) << "the settings window opens by itself";
    EXPECT_EQ(view()->currentPage(), kSetupTab);
    SetupSettingsPage* page = setupPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(sheetShown(*page));
    EXPECT_EQ(page->permissionPreflightStep(), 0);
    EXPECT_FALSE(delegate->didInitializeApp());
    EXPECT_EQ(container(mainKey()), nullptr) << "no dock before onboarding";

    ASSERT_NO_FATAL_FAILURE(finishSheet(*page));
    EXPECT_FALSE(sheetShown(*page));
    EXPECT_TRUE(get(K::hasCompletedOnboarding()));
    EXPECT_TRUE(delegate->didInitializeApp());
    EXPECT_NE(container(mainKey()), nullptr) << "the dock runs";
    EXPECT_EQ(count("update.start"), 1);

    // Reviewing again finishes again; the program's start is not repeated.
    page->hero()->reviewButton()->click();
    pass();
    ASSERT_NO_FATAL_FAILURE(finishSheet(*page));
    EXPECT_EQ(count("update.start"), 1);
    EXPECT_EQ(count("statusBar.createItem"), 1);

    restart();
    EXPECT_EQ(view(), nullptr) << "a later start opens no settings window";
    EXPECT_TRUE(delegate->didInitializeApp());
    EXPECT_NE(container(mainKey()), nullptr);
    page = openSetup();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(sheetShown(*page)) << "opened later, the tab shows no explanation by itself";
}

TEST_F(SetupProgramTest, EachDirectoryStepOpensTheTabOfItsSettingAndHighlightsItsRow) {
    start();
    ASSERT_NE(openSetup(), nullptr);
    const qsizetype steps = setupPage()->directoryRows().size();
    ASSERT_EQ(steps, 10);
    for (qsizetype i = 1; i < steps; ++i) {
        SetupSettingsPage* page = setupPage();
        ASSERT_NE(page, nullptr);
        const varomint::SetupDirectoryStep step = page->directoryRows()[i]->step();
        SCOPED_TRACE(step.id.toStdString());
        page->directoryRows()[i]->button()->click();
        pass(10);

        ASSERT_EQ(view()->currentPage(), step.page);
        QWidget* shown = view()->root().page();
        const corvalle::SettingsSearchHighlight* highlight = nullptr;
        for (auto* h : shown->findChildren<corvalle::SettingsSearchHighlight*>())
            if (h->targetId() == step.target) highlight = h;
        ASSERT_NE(highlight, nullptr) << "no row carries " << step.target.toStdString();
        EXPECT_TRUE(highlight->isHighlighted());
        pass(80);
        view()->root().model().selectTab(kSetupTab);
        pass();
    }
}

TEST_F(SetupProgramTest, CloningAnUnreadableDockRefusesAndACloneReachesTheDockAndOutlivesARestart) {
    start();
    SetupSettingsPage* page = openSetup();
    ASSERT_NE(page, nullptr);
    const QList<varomint::DockItem> before = activeItems();

    sim.modal().answer(1000);
    page->directoryRows().first()->button()->click();
    settle();
    pass();
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("Could Not Clone Native Dock")));
    EXPECT_EQ(activeItems(), before) << "nothing changed";

    installDockFile();
    sim.modal().answer(1000);  // "Clone"
    page->directoryRows().first()->button()->click();
    settle();
    pass();
    const QList<varomint::DockItem> cloned = activeItems();
    ASSERT_NE(cloned, before);
    EXPECT_EQ(cloned.last(), varomint::DockItem(varomint::DockItem::Url{"https://example.com/", "Example",
                                                                        std::nullopt, std::nullopt}));
    restart();
    EXPECT_EQ(activeItems(), cloned);
}

}  // namespace
