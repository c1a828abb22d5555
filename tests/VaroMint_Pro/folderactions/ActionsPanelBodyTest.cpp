#include "tests/VaroMint_Pro/dockinteraction/PanelTestSupport.h"

#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/PinnedItemActionsPanel.h"
#include "VaroMint_Pro/dock/interaction/TrashActionsPanel.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "support/PointerEvents.h"

#include <QDir>

#include <gtest/gtest.h>

namespace folderactions_test {
namespace {

using varomint::DockItem;
using varomint::DrawerActionRow;
using varomint::PinnedItemActionsPanel;
using varomint::TrashActionsPanel;


class ActionsPanelBodyTest : public ::testing::Test {
protected:
    QString home() { return sim.platform().locations().home(); }
    platform::test::SimScope sim;
    int dismissed = 0, removed = 0;
};

TEST_F(ActionsPanelBodyTest, TheBodyDrawsOneFramedSectionPerListAndARowPerEntry) {
    const PinnedItemActionsPanel panel{DockItem::File{home() + "/notes.txt", "Notes", {}}, std::nullopt,
                                       varomint::FolderAccessState::accessible, nullptr,
                                       [this] { ++removed; }, [this] { ++dismissed; }};
    std::unique_ptr<QWidget> body;
    dockinteraction_test::renderInLightAndDark(QStringLiteral("pinned-file-actions"), [&] {
        body = panel.body();
        return body.get();
    });
    const QList<DrawerActionRow*> rows = body->findChildren<DrawerActionRow*>();
    QStringList titles;
    for (const DrawerActionRow* row : rows) {
        titles << row->options().title;
        EXPECT_EQ(row->options().iconSize, 22);
        EXPECT_FALSE(row->options().subtitle.has_value());
        EXPECT_EQ(row->trailing(), nullptr);
    }
    EXPECT_EQ(titles, (QStringList{"Open", "Open With...", "Show in Finder", "Copy Path", "Copy File", "Remove from Dock"}));
    EXPECT_EQ(body->findChildren<varomint::PanelSection*>().size(), 2);
    EXPECT_EQ(body->findChildren<varomint::PanelLayout*>().size(), 1);
    EXPECT_GE(body->width(), 240);
    EXPECT_LE(body->width(), 360);
}

TEST_F(ActionsPanelBodyTest, AClickOnARowRunsThatRow) {
    const PinnedItemActionsPanel panel{DockItem::Folder{home() + "/Projects", "Projects", {}}, std::nullopt,
                                       varomint::FolderAccessState::accessible, nullptr, nullptr,
                                       [this] { ++dismissed; }};
    const std::unique_ptr<QWidget> body = panel.body();
    body->resize(body->sizeHint());
    const QList<DrawerActionRow*> rows = body->findChildren<DrawerActionRow*>();
    ASSERT_EQ(rows.size(), 3);  // Open, reveal, Copy Path
    pointer::click(*rows[1]);
    const auto reveals = sim.journal().entries(QStringLiteral("workspace.revealFiles"));
    ASSERT_EQ(reveals.size(), 1);
    EXPECT_EQ(reveals.first().fields.value("url").toString(), QUrl::fromLocalFile(home() + "/Projects").toString());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(sim.journal().count(QStringLiteral("workspace.openURL")), 0);
}

TEST_F(ActionsPanelBodyTest, AnItemWithoutActionsGivesAnEmptyBody) {
    const PinnedItemActionsPanel panel{DockItem::Spacer{"s"}, std::nullopt, varomint::FolderAccessState::accessible,
                                       nullptr, [this] { ++removed; }, [this] { ++dismissed; }};
    const std::unique_ptr<QWidget> body = panel.body();
    EXPECT_TRUE(body->findChildren<DrawerActionRow*>().isEmpty());
    EXPECT_TRUE(body->findChildren<varomint::PanelSection*>().isEmpty());
}

// The row opens the trash the way the user's file manager shows it: here, with no trash folder
// yet, the desktop's own trash location.
TEST_F(ActionsPanelBodyTest, OpenTrashOpensTheTrashInTheFileManager) {
    const TrashActionsPanel trash{true, [] {}, [this] { ++dismissed; }};
    std::unique_ptr<QWidget> body;
    dockinteraction_test::renderInLightAndDark(QStringLiteral("trash-actions"), [&] {
        body = trash.body();
        return body.get();
    });
    const QList<DrawerActionRow*> rows = body->findChildren<DrawerActionRow*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1]->options().isDestructive);
    pointer::click(*rows[0]);
    const auto opened = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().fields.value("url").toString(), varomint::unifiedTrashURL().toString());
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace folderactions_test
