#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/AppDisplayNameForBundleID.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/ChosenApplicationRow.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"
#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayShareTargetSettingsSection.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace settingsfiletray_test {
namespace {

using varomint::FileTraySettingsPage;
namespace K = varomint::SettingsKeys;

class FileTraySettingsPageTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    std::unique_ptr<FileTraySettingsPage> open() {
        auto page = std::make_unique<FileTraySettingsPage>([this] { ++persistenceCalls; });
        page->resize(720, 900);
        page->show();
        settle();
        return page;
    }
    static bool isOn(const FileTraySettingsPage& page, const char* id) {
        auto* toggle = qobject_cast<corvalle::SettingsToggle*>(page.row(QString::fromLatin1(id)));
        EXPECT_NE(toggle, nullptr) << id;
        return toggle && toggle->toggle()->isChecked();
    }
    static QComboBox& menu(const FileTraySettingsPage& page, const char* id) {
        auto* picker = qobject_cast<corvalle::SettingsPicker*>(page.row(QString::fromLatin1(id)));
        EXPECT_NE(picker, nullptr) << id;
        return *picker->menu();
    }
    static void pick(QComboBox& box, int position) {
        box.setCurrentIndex(position);
        emit box.activated(position);
    }

    platform::test::SimScope sim;
    int persistenceCalls = 0;
};

TEST_F(FileTraySettingsPageTest, WithNothingStoredThePageShowsEveryRowAtItsDefault) {
    const auto page = open();
    for (const char* id : {"shelf.overview", "fileTray.enable", "fileTray.shelfPages", "fileTray.shelfSymbol",
                           "openApps.shelfSymbol", "fileTray.scrollToOpen", "fileTray.sectionBackgrounds",
                           "openApps.overview", "openApps.alignment", "openApps.hidePinnedApps", "fileTray.tapAction",
                           "fileTray.confirmTrash", "fileTray.thumbnails", "fileTray.persistItems",
                           "fileTray.airDropZone", "fileTray.shareTarget"})
        EXPECT_TRUE(page->shows(QString::fromLatin1(id))) << id;
    struct Toggle {
        const char* id;
        bool on;
    } const toggles[] = {{"fileTray.enable", true},       {"fileTray.scrollToOpen", true},
                         {"fileTray.sectionBackgrounds", true}, {"openApps.hidePinnedApps", false},
                         {"fileTray.confirmTrash", false}, {"fileTray.thumbnails", true},
                         {"fileTray.persistItems", false}, {"fileTray.airDropZone", true}};
    for (const Toggle& t : toggles) EXPECT_EQ(isOn(*page, t.id), t.on) << t.id;
    EXPECT_EQ(menu(*page, "fileTray.shelfPages").currentText(), "File Tray and Open Apps");
    EXPECT_EQ(menu(*page, "openApps.alignment").currentText(), "Leading");
    EXPECT_EQ(menu(*page, "fileTray.tapAction").currentText(), "Open");
    EXPECT_EQ(menu(*page, "fileTray.shareTarget").currentText(), "Paired Device");
    EXPECT_EQ(persistenceCalls, 0);
}

// Each shelf page brings its own symbol row; the sections below stay whatever the pages.
TEST_F(FileTraySettingsPageTest, ShelfPagesChooseWhichSymbolRowsStand) {
    const auto page = open();
    struct Case {
        int option;
        bool traySymbol;
        bool appsSymbol;
    } const cases[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        pick(menu(*page, "fileTray.shelfPages"), c.option);
        settle();
        EXPECT_EQ(page->shows(QStringLiteral("fileTray.shelfSymbol")), c.traySymbol) << c.option;
        EXPECT_EQ(page->shows(QStringLiteral("openApps.shelfSymbol")), c.appsSymbol) << c.option;
        EXPECT_TRUE(page->shows(QStringLiteral("openApps.alignment"))) << c.option;
        EXPECT_TRUE(page->shows(QStringLiteral("fileTray.tapAction"))) << c.option;
    }
}

// Turning the shelf off leaves only the note and the switch; the hidden values stay stored.
TEST_F(FileTraySettingsPageTest, WithTheShelfOffOnlyTheNoteAndTheSwitchStand) {
    store().set(K::fileTrayConfirmTrash(), true);
    const auto page = open();
    qobject_cast<corvalle::SettingsToggle*>(page->row(QStringLiteral("fileTray.enable")))->toggle()->click();
    settle();
    EXPECT_FALSE(store().get(K::enableFileTray()));
    EXPECT_TRUE(page->shows(QStringLiteral("shelf.overview")));
    EXPECT_TRUE(page->shows(QStringLiteral("fileTray.enable")));
    for (const char* id : {"fileTray.shelfPages", "fileTray.shelfSymbol", "openApps.shelfSymbol", "fileTray.scrollToOpen",
                           "fileTray.sectionBackgrounds", "openApps.alignment", "fileTray.confirmTrash",
                           "fileTray.persistItems", "fileTray.airDropZone", "fileTray.shareTarget"})
        EXPECT_FALSE(page->shows(QString::fromLatin1(id))) << id;
    EXPECT_FALSE(page->findChild<varomint::FileTrayPinnedFoldersSettingsSection*>()->isVisibleTo(page.get()));

    store().set(K::enableFileTray(), true);
    settle();
    EXPECT_TRUE(page->shows(QStringLiteral("fileTray.confirmTrash")));
    EXPECT_TRUE(isOn(*page, "fileTray.confirmTrash")) << "the value came back unchanged";
}

TEST_F(FileTraySettingsPageTest, TheTrayStorageFollowsEachChangeOfKeepFilesButNotTheOpeningValue) {
    store().set(K::fileTrayPersistItems(), true);
    const auto page = open();
    EXPECT_EQ(persistenceCalls, 0) << "opening with the setting on moves nothing";
    auto* keep = qobject_cast<corvalle::SettingsToggle*>(page->row(QStringLiteral("fileTray.persistItems")));
    keep->toggle()->click();
    settle();
    EXPECT_FALSE(store().get(K::fileTrayPersistItems()));
    EXPECT_EQ(persistenceCalls, 1);
    keep->toggle()->click();
    settle();
    EXPECT_TRUE(store().get(K::fileTrayPersistItems()));
    EXPECT_EQ(persistenceCalls, 2);
}

TEST_F(FileTraySettingsPageTest, TheRevealOptionNamesThePreferredFileManagerAndKeepsTheStoredChoice) {
    store().set(K::fileTrayTapAction(), varomint::FileTrayTapAction::showInFinder);
    const auto page = open();
    EXPECT_EQ(menu(*page, "fileTray.tapAction").currentText(), "Show in Finder");

    store().set(K::preferredFileManager(), varomint::PreferredFileManager::custom);
    store().set(K::customFileManagerBundleId(), QStringLiteral("com.apple.mail"));
    settle();
    EXPECT_EQ(menu(*page, "fileTray.tapAction").currentText(),
              "Show in " + varomint::appDisplayNameForBundleID(QStringLiteral("com.apple.mail")));
    EXPECT_EQ(menu(*page, "fileTray.tapAction").currentIndex(), 1);
    EXPECT_EQ(store().get(K::fileTrayTapAction()), varomint::FileTrayTapAction::showInFinder);
}

// Where sent files go: the chosen application's row stands only for "Chosen App", whatever the
// AirDrop section switch says, and only a confirmed application is stored.
TEST_F(FileTraySettingsPageTest, TheShareTargetNamesAndChoosesTheApplicationThatReceivesFiles) {
    const auto page = open();
    auto* share = page->findChild<varomint::FileTrayShareTargetSettingsSection*>();
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->chosenAppRow()->isVisibleTo(page.get()));

    pick(*share->picker()->menu(), 1);
    settle();
    EXPECT_EQ(store().get(K::fileTrayShareTarget()), varomint::FileTrayShareTarget::customApp);
    ASSERT_TRUE(share->chosenAppRow()->isVisibleTo(page.get()));
    EXPECT_EQ(share->chosenAppRow()->row()->title(), "No App Selected");

    sim.modal().cancelOpenPanel();
    share->chosenAppRow()->chooseApp();
    settle();
    EXPECT_TRUE(store().get(K::fileTrayShareAppBundleId()).isEmpty()) << "a cancelled panel changes nothing";

    sim.modal().answerOpenPanel({QStringLiteral("/tmp/not-an-app")});
    share->chosenAppRow()->chooseApp();
    settle();
    EXPECT_TRUE(store().get(K::fileTrayShareAppBundleId()).isEmpty()) << "an item that is no bundle changes nothing";

    sim.modal().answerOpenPanel({QStringLiteral("/System/Applications/Mail.app")});
    share->chosenAppRow()->chooseApp();
    settle();
    EXPECT_EQ(store().get(K::fileTrayShareAppBundleId()), "com.apple.mail");
    EXPECT_EQ(share->chosenAppRow()->row()->title(), varomint::appDisplayNameForBundleID(QStringLiteral("com.apple.mail")));

    qobject_cast<corvalle::SettingsToggle*>(page->row(QStringLiteral("fileTray.airDropZone")))->toggle()->click();
    settle();
    EXPECT_FALSE(store().get(K::showAirDropZone()));
    EXPECT_TRUE(share->chosenAppRow()->isVisibleTo(page.get()));
    EXPECT_EQ(store().get(K::fileTrayShareTarget()), varomint::FileTrayShareTarget::customApp);

    pick(*share->picker()->menu(), 0);
    settle();
    EXPECT_FALSE(share->chosenAppRow()->isVisibleTo(page.get()));
    EXPECT_EQ(store().get(K::fileTrayShareAppBundleId()), "com.apple.mail") << "the choice is kept";
}

}  // namespace
}  // namespace settingsfiletray_test
