#include "FolderTileFixture.h"

#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace foldertile_test;
using namespace varomint;

namespace {

DockItem fileItem(const QString& path) { return DockItem::File{path, QFileInfo(path).fileName(), {}}; }

class ExpandedFolderRowLookTest : public ::testing::Test, public FolderFixture {
protected:
    ExpandedFolderContentsRow::Fields fields(bool reflectiveShelf) {
        ExpandedFolderContentsRow::Fields f;
        f.panelID = "folder:/f-2";
        f.items = {fileItem("/f/a.txt"), fileItem("/f/b.txt"), fileItem("/f/c.txt"), fileItem("/f/d.txt")};
        f.tile.appearance.iconSize = 48;
        f.tile.appearance.enableMagnification = true;
        f.tile.appearance.magnificationScale = 1.6;
        f.tile.magnificationCoordinator = &magnification;
        f.tile.keyboardIndex = 5;
        f.tile.navController = &nav;
        f.reflectiveShelf = reflectiveShelf;
        return f;
    }
    static QList<std::optional<MagnificationLayerReflection>> reflections(const ExpandedFolderContentsRow& row) {
        QList<std::optional<MagnificationLayerReflection>> out;
        for (DockIcon* icon : row.itemTiles()) {
            MagnificationContainer* container = nullptr;
            for (QWidget* w = icon->parentWidget(); w && !container; w = w->parentWidget())
                container = qobject_cast<MagnificationContainer*>(w);
            if (!container) {
                ADD_FAILURE() << "an inline item is not in a magnification container";
                continue;
            }
            out << container->config().reflection;
        }
        return out;
    }

    MagnificationCoordinator magnification;
    DockNavController nav{nullptr};
};

TEST_F(ExpandedFolderRowLookTest, TheItemsAreMirroredOnTheShelfWhileTheDockHasOne) {
    const std::optional<MagnificationLayerReflection> shelf = dockIconReflection(true, 48);
    ASSERT_TRUE(shelf);
    ExpandedFolderContentsRow row(fields(false), {});
    EXPECT_EQ(reflections(row), (QList<std::optional<MagnificationLayerReflection>>(3, std::nullopt)));

    // Switching the shelf on and off reaches tiles that already stand.
    row.setFields(fields(true));
    EXPECT_EQ(reflections(row), (QList<std::optional<MagnificationLayerReflection>>(3, shelf)));
    row.setFields(fields(false));
    EXPECT_EQ(reflections(row), (QList<std::optional<MagnificationLayerReflection>>(3, std::nullopt)));

    // A larger dock mirrors on its own shelf.
    ExpandedFolderContentsRow::Fields large = fields(true);
    large.tile.appearance.iconSize = 96;
    row.setFields(large);
    EXPECT_EQ(reflections(row), (QList<std::optional<MagnificationLayerReflection>>(3, dockIconReflection(true, 96))));
}

TEST_F(ExpandedFolderRowLookTest, EachItemIsAPlaceInKeyboardNavigationFromTheFoldersOn) {
    const ExpandedFolderContentsRow::Fields f = fields(false);
    const struct {
        qsizetype position;
        std::optional<int> index;
    } cases[] = {
        {0, 5},  // where the folder is
        {1, 6},
        {2, 7},
    };
    for (const auto& c : cases) {
        const DockIconInputs in = ExpandedFolderContentsRow::itemInputs(f, f.items[c.position], c.position);
        EXPECT_EQ(in.keyboardIndex, c.index) << c.position;
        EXPECT_TRUE(in.navController) << c.position;
    }

    // The tiles standing in the row carry them, and follow the folder when the dock renumbers it.
    ExpandedFolderContentsRow row(f, {});
    ExpandedFolderContentsRow::Fields moved = f;
    moved.tile.keyboardIndex = 2;
    row.setFields(moved);
    QList<std::optional<int>> indices;
    for (const DockIcon* icon : row.itemTiles()) indices << icon->inputs().keyboardIndex;
    EXPECT_EQ(indices, (QList<std::optional<int>>{2, 3, 4}));
}

}  // namespace
