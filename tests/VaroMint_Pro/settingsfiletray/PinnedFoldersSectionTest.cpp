#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsRow.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/filetray/FileTrayPinnedFoldersSettingsSection.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace settingsfiletray_test {
namespace {

using varomint::FileTrayPinnedFolder;
using varomint::FileTrayPinnedFoldersSettingsSection;
namespace K = varomint::SettingsKeys;

class PinnedFoldersSectionTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    QList<FileTrayPinnedFolder> folders() { return store().get(K::fileTrayPinnedFolders()); }
    void settle() { sim.exec().runUntilIdle(); }
    void add(FileTrayPinnedFoldersSettingsSection& section, const QString& path) {
        sim.modal().answerOpenPanel({path});
        section.addFolder();
        settle();
    }
    std::unique_ptr<FileTrayPinnedFoldersSettingsSection> open() {
        auto section = std::make_unique<FileTrayPinnedFoldersSettingsSection>();
        section->resize(700, 400);
        section->show();
        settle();
        return section;
    }
    static void pick(QComboBox& box, int position) {
        box.setCurrentIndex(position);
        emit box.activated(position);
    }
    static double addOpacity(const FileTrayPinnedFoldersSettingsSection& section) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(section.addButton()->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }

    platform::test::SimScope sim;
};

TEST_F(PinnedFoldersSectionTest, FoldersAreAddedLastAndSelectedUpToThreeWithoutDuplicates) {
    const auto section = open();
    EXPECT_EQ(section->placeholder()->text(), "Add a folder to pin it beside the file tray");
    EXPECT_TRUE(section->addButton()->isEnabled());
    EXPECT_EQ(section->addButton()->toolTip(), "Pin a folder to the file tray");

    sim.modal().cancelOpenPanel();
    section->addFolder();
    settle();
    EXPECT_TRUE(folders().isEmpty()) << "a cancelled panel changes nothing";

    add(*section, QStringLiteral("/home/user/Downloads"));
    ASSERT_EQ(folders().size(), 1);
    EXPECT_EQ(folders()[0].displayName, "Downloads");
    EXPECT_EQ(folders()[0].maxZoneSlots, std::nullopt);
    EXPECT_EQ(section->selectedFolderId(), folders()[0].id);
    ASSERT_NE(section->zoneSizePicker(), nullptr);
    EXPECT_EQ(section->zoneSizePicker()->menu()->currentText(), "Unlimited");
    EXPECT_FALSE(section->placeholder()->isVisibleTo(section.get()));

    add(*section, QStringLiteral("/home/user/Documents"));
    const QString second = folders().last().id;
    add(*section, QStringLiteral("/home/user/Downloads"));
    EXPECT_EQ(folders().size(), 2) << "a path pinned already is not added again";
    EXPECT_EQ(section->selectedFolderId(), second) << "nor does it move the selection";

    add(*section, QStringLiteral("/home/user/Pictures"));
    ASSERT_EQ(folders().size(), 3);
    EXPECT_EQ(folders().last().path, "/home/user/Pictures");
    EXPECT_FALSE(section->addButton()->isEnabled());
    EXPECT_DOUBLE_EQ(addOpacity(*section), 0.4);
    EXPECT_EQ(section->addButton()->toolTip(), "Maximum of 3 pinned folders");
    sim.modal().answerOpenPanel({QStringLiteral("/home/user/Music")});
    section->addFolder();
    settle();
    EXPECT_EQ(folders().size(), 3) << "the action refuses a fourth";
    EXPECT_EQ(sim.modal().pendingAnswers(), 1) << "no panel opened";
    sim.modal().cancelOpenPanel();
}

TEST_F(PinnedFoldersSectionTest, RemovingTheSelectedFolderSelectsTheFirstAndTheLastShowsThePlaceholder) {
    store().set(K::fileTrayPinnedFolders(),
                QList<FileTrayPinnedFolder>{{.id = "a", .path = "/a", .displayName = "A"},
                                            {.id = "b", .path = "/b", .displayName = "B"}});
    const auto section = open();
    EXPECT_EQ(section->selectedFolderId(), "a") << "the first folder is selected on screen";
    section->select(QStringLiteral("b"));
    EXPECT_EQ(section->folderRow()->title(), "B");

    const std::unique_ptr<QMenu> menu = section->list()->contextMenu(QStringLiteral("b"));
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    menu->actions().front()->trigger();
    settle();
    ASSERT_EQ(folders().size(), 1);
    EXPECT_EQ(section->selectedFolderId(), "a");
    EXPECT_EQ(section->folderRow()->title(), "A");

    store().set(K::fileTrayPinnedFolders(), QList<FileTrayPinnedFolder>{});
    settle();
    EXPECT_EQ(section->selectedFolderId(), std::nullopt);
    EXPECT_EQ(section->folderRow(), nullptr);
    EXPECT_TRUE(section->placeholder()->isVisibleTo(section.get()));
    EXPECT_EQ(section->placeholder()->text(), "Add a folder to pin it beside the file tray");
}

TEST_F(PinnedFoldersSectionTest, TheZoneSizeShowsAndStoresTheCap) {
    store().set(K::fileTrayPinnedFolders(),
                QList<FileTrayPinnedFolder>{{.id = "a", .path = "/a", .displayName = "A", .maxZoneSlots = 40}});
    const auto section = open();
    QComboBox& zone = *section->zoneSizePicker()->menu();
    EXPECT_EQ(zone.currentText(), "12");
    EXPECT_EQ(zone.count(), 13);
    pick(zone, 3);
    settle();
    EXPECT_EQ(folders()[0].maxZoneSlots, 3);
    pick(zone, 0);
    settle();
    EXPECT_EQ(folders()[0].maxZoneSlots, std::nullopt) << "Unlimited stores no cap";
}

// Descending is the unreversed order; "None" turns sorting off and keeps the reversal, which a
// new sort order brings back.
TEST_F(PinnedFoldersSectionTest, SortOrderAndDirectionWriteTheFolderEntriesByItsPath) {
    store().set(K::fileTrayPinnedFolders(), QList<FileTrayPinnedFolder>{{.id = "a", .path = "/a", .displayName = "A"}});
    const auto section = open();
    QComboBox& order = *section->sortOrderPicker()->menu();
    QComboBox& direction = *section->directionPicker()->menu();
    EXPECT_EQ(order.currentText(), "Date Modified");
    EXPECT_EQ(direction.currentText(), "Descending");

    struct Step {
        int direction;
        bool reversed;
        bool disabled;
        const char* shown;
    } const steps[] = {{1, true, false, "Ascending"}, {2, true, true, "None"}, {0, false, false, "Descending"}};
    for (const Step& s : steps) {
        pick(direction, s.direction);
        settle();
        EXPECT_EQ(store().get(K::folderSortReversed()).value("/a"), s.reversed) << s.shown;
        EXPECT_EQ(store().get(K::folderSortDisabled()).value("/a"), s.disabled) << s.shown;
        EXPECT_EQ(direction.currentText(), s.shown);
    }

    pick(direction, 1);
    pick(direction, 2);
    settle();
    pick(order, 1);
    settle();
    EXPECT_EQ(store().get(K::folderSortOrders()).value("/a"), varomint::FolderSortOrder::name);
    EXPECT_FALSE(store().get(K::folderSortDisabled()).value("/a"));
    EXPECT_EQ(direction.currentText(), "Ascending") << "the kept reversal shows again";
}

}  // namespace
}  // namespace settingsfiletray_test
