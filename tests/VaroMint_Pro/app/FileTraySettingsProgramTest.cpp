// The file tray page of the running program's settings window: what it changes, the dock's shelf
// shows at once, and it is all there again after a restart.

#include "SettingsWindowProgramFixture.h"

#include <QLabel>

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"
#include "VaroMint_Pro/settingspages/filetray/FileTraySettingsPage.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/footer/FooterZonePagedContentView.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"
#include "support/PointerEvents.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;

class FileTraySettingsProgramTest : public SettingsWindowProgramFixture {
protected:
    // The "File Tray" tab of the settings window.
    varomint::FileTraySettingsPage* openPage() {
        delegate->settingsWindow().openSettingsWindow(3, false);
        settleAll();
        return settingsView() ? qobject_cast<varomint::FileTraySettingsPage*>(settingsView()->root().page()) : nullptr;
    }
    void settleAll() {
        for (int i = 0; i < 4; ++i) {
            sim.exec().advance(400ms);
            sim.processQtEvents();
            settle();
        }
    }

    varomint::DockContainerView& dock() { return *container(mainKey()); }
    varomint::FileTrayPageView* shelf() { return dock().window()->findChild<varomint::FileTrayPageView*>(); }
    void openShelf() {
        auto* root = dock().findChild<varomint::DockRootView*>();
        const QRect row = static_cast<QWidget*>(root->row())->geometry();
        const QPointF at = root->mapTo(dock().window(), QPointF(row.center()));
        for (int i = 0; i < 4; ++i) {
            pointer::wheelInWindow(*dock().window(), at, QPoint(0, 120));
        }
        sim.exec().advance(1s);
        settleAll();
    }
    QList<QUrl> shownFiles() {
        varomint::FileTrayPageView* page = shelf();
        if (!page || page->folderSections().isEmpty()) return {};
        return page->folderSections().front()->body()->contents()->shownFiles();
    }

    QString folder(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(path);
    }
    static void pick(corvalle::SettingsPicker& picker, int position) {
        picker.menu()->setCurrentIndex(position);
        emit picker.menu()->activated(position);
    }
};

// The page speaks of what this desktop has: its thumbnails row names no other system's previewer.
TEST_F(FileTraySettingsProgramTest, ThePageNamesNoOtherSystemsFileViewer) {
    start();
    varomint::FileTraySettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    bool thumbnails = false;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("Quick Look"))) << label->text().toStdString();
        thumbnails |= label->text() == QStringLiteral("Show thumbnails for tray and folder files instead of file type icons");
    }
    EXPECT_TRUE(thumbnails);
}

// The add button's folder panel waits for its answer on a sheet of the settings window, as
// the other blocking panels do, and the folder is pinned when the panel returns.
TEST_F(FileTraySettingsProgramTest, TheAddButtonsFolderPanelIsASheetOnTheSettingsWindow) {
    const QString projects = folder("Projects");
    start();
    varomint::FileTraySettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* pinned = page->findChild<varomint::FileTrayPinnedFoldersSettingsSection*>();
    ASSERT_NE(pinned, nullptr);
    sim.modal().answerOpenPanel({projects});
    pinned->addFolder();
    const auto panels = sim.journal().entries(QStringLiteral("modal.openPanel"));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.front().fields.value(QStringLiteral("sheet")), platform::Value(true));
    ASSERT_EQ(get(K::fileTrayPinnedFolders()).size(), 1) << "pinned when the panel returns";
    EXPECT_EQ(get(K::fileTrayPinnedFolders()).front().path, projects);
}

// A folder pinned on the page appears beside the running tray, sorted as the page says; the
// pin, its zone size and its order are there again after a restart.
TEST_F(FileTraySettingsProgramTest, AFolderPinnedOnThePageShowsBesideTheTrayInItsOrderAndSurvivesARestart) {
    const QString projects = folder("Projects");
    write(projects + "/a-small.txt", "x");
    write(projects + "/b-large.txt", QByteArray(4096, 'x'));
    start();
    varomint::FileTraySettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* pinned = page->findChild<varomint::FileTrayPinnedFoldersSettingsSection*>();
    ASSERT_NE(pinned, nullptr);

    sim.modal().answerOpenPanel({projects});
    pinned->addFolder();
    settleAll();
    ASSERT_EQ(get(K::fileTrayPinnedFolders()).size(), 1);
    openShelf();
    ASSERT_NE(shelf(), nullptr);
    ASSERT_EQ(shelf()->folderSections().size(), 1) << "the running shelf shows the new pin at once";

    pick(*pinned->zoneSizePicker(), 2);
    pick(*pinned->sortOrderPicker(), 2);  // "Size"
    pick(*pinned->directionPicker(), 1);  // "Ascending": smallest first
    settleAll();
    const QList<QUrl> ascending{QUrl::fromLocalFile(projects + "/a-small.txt"),
                                QUrl::fromLocalFile(projects + "/b-large.txt")};
    EXPECT_EQ(shownFiles(), ascending);
    pick(*pinned->directionPicker(), 0);  // "Descending"
    settleAll();
    EXPECT_EQ(shownFiles(), (QList<QUrl>{ascending[1], ascending[0]})) << "the shelf follows the direction at once";

    restart();
    const QList<varomint::FileTrayPinnedFolder> after = get(K::fileTrayPinnedFolders());
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].path, projects);
    EXPECT_EQ(after[0].maxZoneSlots, 2);
    openShelf();
    ASSERT_NE(shelf(), nullptr);
    ASSERT_EQ(shelf()->folderSections().size(), 1);
    EXPECT_EQ(shownFiles(), (QList<QUrl>{ascending[1], ascending[0]}));
    page = openPage();
    ASSERT_NE(page, nullptr);
    pinned = page->findChild<varomint::FileTrayPinnedFoldersSettingsSection*>();
    EXPECT_EQ(pinned->zoneSizePicker()->menu()->currentText(), "2");
    EXPECT_EQ(pinned->sortOrderPicker()->menu()->currentText(), "Size");
}

// "Keep Files After Restart" turned on from the page moves the tray's copy out of the drop
// folder at once, so the file is in the tray again after a restart.
TEST_F(FileTraySettingsProgramTest, KeepFilesTurnedOnFromThePageKeepsTheTrayAcrossARestart) {
    start();
    const std::optional<QUrl> drops = fileTray().dropsDirectory();
    ASSERT_TRUE(drops);
    QDir().mkpath(drops->toLocalFile());
    const QString copy = drops->toLocalFile() + "/dropped.pdf";
    write(copy, "pdf");
    fileTray().addFile(
        varomint::FileItem(QUuid::createUuid(), QUrl::fromLocalFile(copy), QDateTime::currentDateTimeUtc(), sim.platform()));
    settleAll();

    varomint::FileTraySettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    auto* keep = qobject_cast<corvalle::SettingsToggle*>(page->row(QStringLiteral("fileTray.persistItems")));
    ASSERT_NE(keep, nullptr);
    keep->toggle()->click();
    settleAll();
    ASSERT_TRUE(get(K::fileTrayPersistItems()));
    ASSERT_EQ(fileTray().storedFiles().size(), 1);
    const QUrl kept = fileTray().storedFiles().front().originalURL();
    EXPECT_NE(kept, QUrl::fromLocalFile(copy)) << "the copy left the drop folder";
    EXPECT_TRUE(QFile::exists(kept.toLocalFile()));

    restart();
    ASSERT_EQ(fileTray().storedFiles().size(), 1);
    EXPECT_EQ(fileTray().storedFiles().front().originalURL(), kept);
}

// The shelf page symbols, picked on the page as a user picks them: the dock's page switcher
// shows the choice at once and after a restart.
TEST_F(FileTraySettingsProgramTest, AShelfSymbolPickedOnThePageShowsOnTheDockAtOnceAndSurvivesARestart) {
    set(K::shelfPageConfiguration(), varomint::ShelfPageConfiguration::both);
    start();
    varomint::FileTraySettingsPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const auto button = [&page](const char* id) -> varomint::SymbolPickerButton* {
        QWidget* row = page->row(QString::fromLatin1(id));
        return row ? row->findChild<varomint::SymbolPickerButton*>() : nullptr;
    };
    varomint::SymbolPickerButton* openApps = button("openApps.shelfSymbol");
    ASSERT_NE(openApps, nullptr);
    ASSERT_NE(button("fileTray.shelfSymbol"), nullptr);
    EXPECT_EQ(openApps->text(), "App dashed") << "the stored default, by its words";
    EXPECT_FALSE(openApps->icon().isNull()) << "a symbol the program draws";
    openShelf();
    varomint::FooterZonePagedContentView* paged =
        dock().findChild<varomint::DockRootView*>()->footerZone()->pagedContent();
    ASSERT_NE(paged, nullptr) << "the shelf is open";
    EXPECT_EQ(paged->openAppsSymbol(), "app.dashed");

    openApps->click();
    settleAll();
    ASSERT_NE(openApps->sheet(), nullptr);
    EXPECT_TRUE(openApps->sheet()->isVisible());
    openApps->sheet()->picker()->choose(QStringLiteral("globe"));
    settleAll();
    EXPECT_EQ(get(K::openAppsShelfSymbol()), "globe");
    EXPECT_EQ(paged->openAppsSymbol(), "globe") << "before the sheet is closed";
    EXPECT_EQ(openApps->text(), "Globe");
    openApps->sheet()->doneButton()->click();
    settleAll();
    EXPECT_FALSE(openApps->isShowingPicker());

    restart();
    openShelf();
    varomint::FooterZonePagedContentView* reopenedShelf =
        dock().findChild<varomint::DockRootView*>()->footerZone()->pagedContent();
    ASSERT_NE(reopenedShelf, nullptr);
    EXPECT_EQ(reopenedShelf->openAppsSymbol(), "globe");
    varomint::FileTraySettingsPage* again = openPage();
    ASSERT_NE(again, nullptr);
    varomint::SymbolPickerButton* reopened =
        again->row(QStringLiteral("openApps.shelfSymbol"))->findChild<varomint::SymbolPickerButton*>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->text(), "Globe");
}

}  // namespace
