#include "DockProgramFixture.h"

#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"
#include "VaroMint_Pro/folders/MemoizedDockItemIcon.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellHover.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"
#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimThumbnailer.h"
#include "Platform/windows/OwnWindows.h"
#include "support/PointerEvents.h"

#include <QDir>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The program with a pinned folder of five files shown in the grid style on a click.
class FolderGridProgramTest : public DockProgramTest {
protected:
    FolderGridProgramTest() {
        downloads = sim.platform().locations().home() + "/Downloads";
        QDir().mkpath(downloads);
        for (const char* name : {"a.txt", "b.pdf", "c.png", "d.txt", "e.txt"})
            QFile(downloads + "/" + name).open(QIODevice::WriteOnly);
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile("home", {varomint::DockItem::Folder{downloads, "Downloads", {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
        set(K::folderClickShowsContents(), true);
        set(K::folderViewStyle(), varomint::FolderViewStyle::grid);
    }

    // Clicks the folder's tile and rests the pointer on it, which keeps its panel open.
    void openFolder() {
        varomint::DockContainerView* c = container(mainKey());
        ASSERT_TRUE(c);
        varomint::PinnedItemIcon* tile = nullptr;
        for (auto* icon : c->findChildren<varomint::PinnedItemIcon*>())
            if (icon->fields().item.is<varomint::DockItem::Folder>()) tile = icon;
        ASSERT_TRUE(tile);
        auto* dockIcon = qobject_cast<varomint::DockIcon*>(tile->parent());
        ASSERT_TRUE(dockIcon);
        const QPointF at = dockIcon->mapTo(dockIcon->window(), dockIcon->rect().center());
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
        auto* root = c->findChild<varomint::DockRootView*>();
        ASSERT_TRUE(root);
        const auto anchor = root->inputs().frameRegistry->screenFrame(varomint::PinnedItemIcon::anchorKey(tile->panelID()));
        ASSERT_TRUE(anchor);
        sim.input().moveTo(anchor->center());
        sim.exec().advance(300ms);
        settle();
    }

    static varomint::DockItemGridPanel* shownGrid() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* grid = qobject_cast<varomint::DockItemGridPanel*>(w); grid && grid->isVisible()) return grid;
        return nullptr;
    }

    QString downloads;
};

// A file dragged out of the folder's grid is one of our own drags: while it runs the dock and
// its panels step back from above other windows, so the drop can reach what lies under them;
// a moment after the button is let go they rise again.
TEST_F(FolderGridProgramTest, DraggingAFileOutOfTheGridLowersTheDocksSpaceUntilTheDragEnds) {
    launch();
    sim.exec().advance(1s);
    settle();
    ASSERT_EQ(overlaySpaceLevel(), 100) << "the dock's space stands raised";
    openFolder();
    varomint::DockItemGridPanel* grid = shownGrid();
    ASSERT_TRUE(grid);
    auto* cell = qobject_cast<varomint::DockItemGridCellView*>(grid->grid().cellAt(0));
    ASSERT_TRUE(cell);

    platform::sim::SimInput& input = sim.input();
    input.press(0, platform::sim::SimInput::Target::ownWindow);
    const QPointF from = cell->rect().center();
    pointer::press(*cell, from);
    const QPointF to = from + QPointF(40, 0);
    pointer::move(*cell, to, Qt::LeftButton);
    sim.exec().advance(100ms);
    EXPECT_EQ(overlaySpaceLevel(), 0) << "lowered while the drag runs";

    input.release(0, platform::sim::SimInput::Target::ownWindow);
    sim.exec().advance(400ms);
    EXPECT_EQ(overlaySpaceLevel(), 100) << "raised again once the drag is over";
}

TEST_F(FolderGridProgramTest, AFolderInGridStyleShowsItsItemsAsCellsThatAnchorTheirPanels) {
    launch();
    sim.exec().advance(1s);
    settle();
    openFolder();
    varomint::DockItemGridPanel* grid = shownGrid();
    ASSERT_TRUE(grid);

    // Five items: five columns of 64 x 60 cells in one row.
    EXPECT_EQ(grid->grid().size(), QSize(16 + 5 * 64 + 4 * 4, 16 + 60));
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        auto* cell = qobject_cast<varomint::DockItemGridCellView*>(grid->grid().cellAt(i));
        ASSERT_TRUE(cell);
        names << cell->fields().item.displayName();
        EXPECT_TRUE(cell->icon().displayedImage()) << "icons are resolved and drawn";
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.txt", "b.pdf", "c.png", "d.txt", "e.txt"}));

    // Every cell stands in the registry, which places it on screen as the platform places the
    // panel's window.
    const std::shared_ptr<varomint::DockItemAnchorRegistry> registry = grid->fields().anchorRegistry;
    ASSERT_TRUE(registry);
    for (int i = 0; i < 5; ++i) {
        QWidget* cell = grid->grid().cellAt(i);
        const QString id = grid->grid().items().at(i).id();
        SCOPED_TRACE(id.toStdString());
        const QRectF window = sim.platform().ownWindows().frame(cell->window());
        const QPoint inWindow = cell->mapTo(cell->window(), QPoint(0, 0));
        const QRectF expected(window.x() + inWindow.x(), window.y() + window.height() - inWindow.y() - 60, 64, 60);
        EXPECT_EQ(registry->screenFrame(id), expected);
        EXPECT_TRUE(panels().frame().contains(expected));
    }

    // A right click on the third cell shows its actions beside it, at the cell's height.
    QWidget* third = grid->grid().cellAt(2);
    const QPointF at(10, 10);
    pointer::press(*third, at, Qt::RightButton);
    settle();
    varomint::PanelCoordinator& panel = panels();
    ASSERT_TRUE(panel.isChildPanelVisible(0));
    const auto cellOnScreen = registry->screenFrame(grid->grid().items().at(2).id());
    ASSERT_TRUE(cellOnScreen);
    ASSERT_TRUE(panel.childPanel(0).sourceAnchorOffsetY);
    EXPECT_DOUBLE_EQ(*panel.childPanel(0).sourceAnchorOffsetY, cellOnScreen->center().y() - panel.frame().y());
}

// The program with an app group whose members are an application and a PDF.
class AppGroupFileMemberProgramTest : public DockProgramTest {
protected:
    AppGroupFileMemberProgramTest() {
        const QString documents = sim.platform().locations().home() + "/Documents";
        QDir().mkpath(documents);
        report = documents + "/report.pdf";
        QFile file(report);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles({profile(
                "home", {varomint::DockItem::AppGroup{"appGroup:work", "Work",
                                                       {app("com.apple.TextEdit", "TextEdit"),
                                                        varomint::DockItem::File{report, "report.pdf", {}}},
                                                       {}}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    // Clicks the group's tile, which fans its members out in the shared panel.
    void openGroup() {
        varomint::DockContainerView* c = container(mainKey());
        ASSERT_TRUE(c);
        auto* group = c->findChild<varomint::AppGroupIcon*>();
        ASSERT_TRUE(group);
        auto* dockIcon = qobject_cast<varomint::DockIcon*>(group->parent());
        ASSERT_TRUE(dockIcon);
        const QPointF at = dockIcon->mapTo(dockIcon->window(), dockIcon->rect().center());
        send(*c, QEvent::MouseMove, at);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(50ms);
        send(*c, QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
        settle();
    }

    varomint::DockItemGridCellView* reportCell() const {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* cell = qobject_cast<varomint::DockItemGridCellView*>(w);
                cell && cell->isVisible() && cell->fields().item.displayName() == "report.pdf")
                return cell;
        return nullptr;
    }

    // The pointer enters the cell and rests there; whether its preview is on screen then.
    bool restOn(varomint::DockItemGridCellView& cell) {
        pointer::enter(cell, QPointF(10, 10));
        sim.exec().advance(300ms);
        settle();
        return cell.previewPopover() && cell.previewPopover()->isVisible();
    }
    static void leave(varomint::DockItemGridCellView& cell) {
        pointer::leave(cell);
    }

    QString report;
};

TEST_F(AppGroupFileMemberProgramTest, AFileMemberShowsItsOwnThumbnailAfterARestWhenItsTypeCanGetOne) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    sim.thumbnailer().setThumbnail(report, picture);
    set(K::enableFolderHoverPreview(), true);
    launch();
    sim.exec().advance(1s);
    settle();
    openGroup();
    varomint::DockItemGridCellView* cell = reportCell();
    ASSERT_TRUE(cell) << "the PDF member is a grid cell of the fan-out";
    EXPECT_FALSE(cell->hover().ownerHandlesHover());
    EXPECT_EQ(cell->fields().contextMenuTitle, std::optional<QString>("Remove from Group"));
    EXPECT_TRUE(QRectF(cell->rect()).contains(cell->iconRect().united(cell->nameRect())))
        << "icon and name fit the member's cell";

    ASSERT_TRUE(restOn(*cell)) << "no preview after a rest on the member";
    ASSERT_TRUE(cell->hover().thumbnail());
    EXPECT_EQ(*cell->hover().thumbnail(), picture);
    sim.exec().advance(500ms);  // the thumbnail fades in
    settle();
    savePicture(*cell->previewPopover(), QStringLiteral("appgroup-file-member-preview"));
    savePicture(*cell->window(), QStringLiteral("appgroup-fan-out"));
    leave(*cell);
    settle();
    EXPECT_FALSE(cell->previewPopover() && cell->previewPopover()->isVisible());

    // On a desktop that cannot make thumbnails of PDFs the member offers no preview that would
    // wait for ever.
    sim.thumbnailer().setThumbnailedTypes({QStringLiteral("image/png")});
    EXPECT_FALSE(restOn(*cell));
    EXPECT_FALSE(cell->hover().hasHoverTask());
}

}  // namespace
