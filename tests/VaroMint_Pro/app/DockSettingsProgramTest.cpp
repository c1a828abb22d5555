// The "Apps & Profiles" page of the running program's settings window, used as a user uses it:
// profile edits and content options reach the dock at once and are still there after a restart;
// an export taken to a fresh home brings the profiles back; a broken file changes nothing.

#include "DockSettingsPageProgramFixture.h"

#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSheet.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimStatusBar.h"
#include "Platform/ui/QtModalUI.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settingspages/dock/DockContentOptions.h"
#include "VaroMint_Pro/settingspages/dock/DockProfileList.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"
#include "fixtures/TestPictures.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::DockProfile;
using varomint::DockSettingsPage;

namespace {

class DockSettingsProgramTest : public DockSettingsPageProgramTest {
protected:
    // Chooses the entry of the "Add Profile" menu.
    void choose(DockSettingsPage& page, const QString& entry) {
        const std::unique_ptr<QMenu> menu = page.profileList()->addMenu();
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                action->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }
    void flip(QWidget* page, const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (corvalle::settings_search::searchTargetId(*w) != id || !w->isVisibleTo(page)) continue;
            auto* knob = w->findChild<corvalle::SettingsSwitch*>();
            ASSERT_NE(knob, nullptr) << id.toStdString();
            knob->click();
            settle();
            return;
        }
        ADD_FAILURE() << "no row " << id.toStdString();
    }
    QStringList storedNames() {
        QStringList out;
        for (const DockProfile& p : get(K::dockProfiles())) out << p.name;
        return out;
    }
    QString file(const char* name) { return sim.sandbox() + QLatin1Char('/') + QString::fromUtf8(name); }
    QStringList alertMessages() {
        QStringList out;
        for (const auto& e : sim.journal().entries(QStringLiteral("modal.alert")))
            out << e.fields.value("message").toString().value_or(QString());
        return out;
    }
    void savePicture(const QString& name) {
        varomint::test::keepPicture(*delegate->settingsWindow().manager()->window(), name);
    }
};

// A profile made, renamed and shown on the dock, then deleted from the list: the dock follows each
// step at once, and the list as it stands is what the restarted program reads.
TEST_F(DockSettingsProgramTest, ProfileEditsReachTheDockAtOnceAndSurviveARestart) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    savePicture("program-dock-profiles");
    choose(*page, "New Profile");
    const QString made = page->selectedProfileId();
    EXPECT_EQ(storedNames(), (QStringList{"Desk", "New Profile"}));

    page->setRenameText(page->selectedProfile()->name);
    page->setRenaming(true);
    settle();
    ASSERT_NE(page->renameSheet(), nullptr);
    EXPECT_TRUE(page->renameSheet()->isVisible());
    auto* field = page->renameSheet()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    type(*field, "Travel");
    auto* save = page->renameSheet()->findChild<corvalle::SettingsPrimaryButton*>();
    ASSERT_NE(save, nullptr);
    save->click();
    settle();
    EXPECT_FALSE(page->renameSheet()->isVisible());
    EXPECT_EQ(storedNames(), (QStringList{"Desk", "Travel"}));

    // The dock's own profile switch: the dock shows the new, empty profile.
    profiles().setActiveProfile(made);
    settle();
    ASSERT_NE(dock(), nullptr);
    EXPECT_TRUE(dock()->inputs().dockConfig.pinnedItems.isEmpty());

    // Deleting the shown profile puts the dock back on the one left.
    page->deleteProfiles({1});
    settle();
    EXPECT_EQ(dock()->inputs().dockConfig.pinnedItems, mailAndSafari());
    choose(*page, "New Profile");
    page->setRenameText(QStringLiteral("Kept"));
    page->saveRename();
    settle();

    restart();
    EXPECT_EQ(storedNames(), (QStringList{"Desk", "Kept"}));
    page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selectedProfileId(), "desk") << "the profile the main screen's dock shows";
}

// Content switches are read by the running dock as they are flipped, and stored.
TEST_F(DockSettingsProgramTest, ContentOptionsReachTheDockAtOnceAndAreStored) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dock(), nullptr);
    const bool folders = dock()->inputs().settings.expandFolderContents;
    const bool running = dock()->inputs().settings.showRunningApps;
    flip(page, QStringLiteral("dock.expandFolders"));
    flip(page, QStringLiteral("dock.showRunningApps"));
    EXPECT_EQ(dock()->inputs().settings.expandFolderContents, !folders);
    EXPECT_EQ(dock()->inputs().settings.showRunningApps, !running);
    EXPECT_EQ(page->contentOptions()->runningAppsNote()->isVisible(), !running);
    // Stored, where the next start reads them.
    EXPECT_EQ(get(K::expandFolderContents()), !folders);
    EXPECT_EQ(get(K::showRunningApps()), !running);
    restart();
    ASSERT_NE(dock(), nullptr);
    EXPECT_EQ(dock()->inputs().settings.expandFolderContents, !folders);
    EXPECT_EQ(dock()->inputs().settings.showRunningApps, !running);
}

// Both panels of the profile exchange wait for their answer on sheets of the settings window;
// cancelled, they show nothing more.
TEST_F(DockSettingsProgramTest, TheExportAndImportPanelsAreSheetsOnTheSettingsWindow) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    sim.journal().clear();
    sim.modal().cancelSavePanel();
    choose(*page, "Export...");
    sim.modal().cancelOpenPanel();
    choose(*page, "Import...");
    const auto saved = sim.journal().entries(QStringLiteral("modal.savePanel"));
    const auto opened = sim.journal().entries(QStringLiteral("modal.openPanel"));
    ASSERT_EQ(saved.size(), 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(saved.front().fields.value(QStringLiteral("sheet")), platform::Value(true));
    EXPECT_EQ(opened.front().fields.value(QStringLiteral("sheet")), platform::Value(true));
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 0);
}

// Export on one home; a fresh home imports the file and has the same profiles and items, each
// under a new id.
TEST_F(DockSettingsProgramTest, AnExportImportedOnAFreshHomeReproducesTheProfiles) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    varomint::DockProfileManager& store = profiles();
    store.profileEdits().createProfile(QStringLiteral("Work"), {.pinnedItems = {app("com.apple.mail", "Mail")}});
    settle();
    const QList<DockProfile> exported = store.profiles();
    sim.modal().answerSavePanel(file("profiles.json"));
    sim.modal().answer(1000);
    choose(*page, "Export...");
    EXPECT_EQ(alertMessages(), (QStringList{"Export Successful"}));

    // A fresh home's profiles: only the built-in one.
    store.setProfiles({DockProfile(QStringLiteral("default"), QStringLiteral("Default"), {})});
    store.setActiveProfile(QStringLiteral("default"));
    store.saveProfiles();
    settle();
    sim.modal().answerOpenPanel({file("profiles.json")});
    sim.modal().answer(1000);
    choose(*page, "Import...");
    EXPECT_EQ(alertMessages(), (QStringList{"Export Successful", "Import Complete"}));

    const QList<DockProfile> now = store.profiles();
    ASSERT_EQ(now.size(), exported.size() + 1);
    for (qsizetype i = 0; i < exported.size(); ++i) {
        SCOPED_TRACE(exported[i].name.toStdString());
        EXPECT_EQ(now[i + 1].name, exported[i].name);
        EXPECT_EQ(now[i + 1].icon, exported[i].icon);
        EXPECT_EQ(now[i + 1].configuration, exported[i].configuration);
        EXPECT_NE(now[i + 1].id, exported[i].id);
    }
    EXPECT_EQ(get(K::dockProfiles()), now) << "stored";
}

// A file that is no profile export: "Import Failed", and the profiles and the dock stay as they were.
TEST_F(DockSettingsProgramTest, ABrokenImportFileChangesNothing) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const QList<DockProfile> before = get(K::dockProfiles());
    const QList<DockProfile> listed = profiles().profiles();
    ASSERT_TRUE(sim.platform().fileSystem().writeAtomically(file("broken.json"), R"({"profiles": [{"id": 3}]})"));
    sim.modal().answerOpenPanel({file("broken.json")});
    sim.modal().answer(1000);
    choose(*page, "Import...");
    EXPECT_EQ(alertMessages(), (QStringList{"Import Failed"}));
    EXPECT_EQ(get(K::dockProfiles()), before);
    EXPECT_EQ(profiles().profiles(), listed);
    ASSERT_NE(dock(), nullptr);
    EXPECT_EQ(dock()->inputs().dockConfig.pinnedItems, mailAndSafari());
}

// With "AppSense" on and two profiles enabled, each control of the return carries the new-setting
// dot of its own search target, as the other rows of the page do.
TEST_F(DockSettingsProgramTest, TheAppSenseReturnControlsCarryTheirNewSettingDots) {
    withProfiles([](varomint::DockProfileManager& store) {
        QList<DockProfile> profiles = store.profiles();
        profiles.append(DockProfile(QStringLiteral("travel"), QStringLiteral("Travel"), varomint::DockConfiguration{}));
        store.setProfiles(profiles);
    });
    set(K::enableAppSense(), true);
    set(K::enableAppSenseReturn(), true);
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    for (const char* id : {"dock.appSenseReturn", "dock.appSenseReturnProfile", "dock.appSenseReturnWaitForLinkedApps",
                           "dock.appSenseReturnDelay"}) {
        SCOPED_TRACE(id);
        const QWidget* row = nullptr;
        for (const QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == QLatin1String(id) && w->isVisibleTo(page)) row = w;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(corvalle::settings_search::newBadgeId(*row), QLatin1String(id));
    }
}

// The export's save panel and the import's open panel show profile exports (JSON files) only.
TEST_F(DockSettingsProgramTest, TheExportAndImportPanelsShowProfileExportsOnly) {
    start();
    DockSettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    sim.journal().clear();
    sim.modal().answerSavePanel(file("profiles.json"));
    sim.modal().answer(1000);
    choose(*page, "Export...");
    sim.modal().answerOpenPanel({file("profiles.json")});
    sim.modal().answer(1000);
    choose(*page, "Import...");
    for (const char* entry : {"modal.savePanel", "modal.openPanel"}) {
        SCOPED_TRACE(entry);
        const auto panels = sim.journal().entries(QString::fromLatin1(entry));
        ASSERT_FALSE(panels.isEmpty());
        QStringList types;
        for (const platform::Value& type : panels.last().fields.value(QStringLiteral("allowedContentTypes")).list())
            types.append(type.toString().value_or(QString()));
        EXPECT_EQ(platform::QtModalUI::nameFilters(types), QStringList{QStringLiteral("JSON files (*.json)")});
    }
}

}  // namespace
