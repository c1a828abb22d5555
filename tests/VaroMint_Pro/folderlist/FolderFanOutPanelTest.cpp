#include "FolderListFixture.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/SimScreens.h"
#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"
#include "VaroMint_Pro/folders/list/FilePreviewRow.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderItemActionsPanel.h"
#include "VaroMint_Pro/folders/list/FolderItemPreviewPanel.h"
#include "VaroMint_Pro/panels/ChildPanelRecord.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QBuffer>
#include <QImage>

namespace varomint::test {
namespace {

namespace k = SettingsKeys;

// The folder panel shown in a coordinator of its own, with its child panels beside it.
class FolderFanOutPanelTest : public FolderListFixture {
protected:
    FolderFanOutView& present(FolderFanOutView::Context context = {}) {
        context.panels = &coordinator;
        auto view = std::make_unique<FolderFanOutView>(scanned(), folder(), [this] { ++dismissed; }, context);
        FolderFanOutView* shown = view.get();
        PanelCoordinator::Show request;
        request.id = QStringLiteral("folder:") + folder() + QStringLiteral("-0");
        request.anchorRect = QRectF(700, 10, 40, 40);
        request.screen = sim.screens().screens().first();
        request.playsHaptic = false;
        coordinator.show(std::move(request), std::move(view));
        settleAll();
        return *shown;
    }
    void settleAll() {
        settle();
        sim.processQtEvents();
        settle();
    }
    FilePreviewRow* row(FolderFanOutView& view, const QString& name) {
        for (FilePreviewRow* r : view.findChildren<FilePreviewRow*>())
            if (r->fields().item.displayName() == name) return r;
        return nullptr;
    }
    template <typename Panel>
    Panel* childContent() {
        if (coordinator.childPanelCount() == 0 || !coordinator.isChildPanelVisible(0)) return nullptr;
        return coordinator.childPanel(0).window->findChild<Panel*>();
    }
    void putImage(const QString& name) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        ASSERT_TRUE(fs().createFile(path(name), png));
    }

    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator coordinator{screenMemory};
    int dismissed = 0;
};

TEST_F(FolderFanOutPanelTest, ARightClickOpensTheItemsActionsAndFinishingOneClosesTheFolderPanel) {
    put("notes.txt");
    FolderFanOutView& view = present();
    FilePreviewRow* notes = row(view, "notes.txt");
    ASSERT_NE(notes, nullptr);
    notes->fields().onRightClick();
    settleAll();
    auto* actions = childContent<FolderItemActionsPanel>();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->item().displayName(), "notes.txt");
    ASSERT_FALSE(actions->actionRows().isEmpty());

    DrawerActionRow* copyPath = nullptr;
    for (DrawerActionRow* r : actions->actionRows())
        if (r->options().title == u"Copy Path") copyPath = r;
    ASSERT_NE(copyPath, nullptr);
    copyPath->options().action();
    settleAll();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(coordinator.isChildPanelVisible(0));
}

TEST_F(FolderFanOutPanelTest, RestingOnAnImageOpensItsPreviewBesideThePanelAndARightClickReplacesIt) {
    putImage("photo.png");
    defaults().set(k::enableFolderHoverPreview(), true);
    FolderFanOutView& view = present();
    FilePreviewRow* photo = row(view, "photo.png");
    ASSERT_NE(photo, nullptr);
    pointer::enter(*photo, QPointF(5, 5));
    sim.exec().advance(300ms);
    settleAll();
    auto* preview = childContent<FolderItemPreviewPanel>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->url(), QUrl::fromLocalFile(path("photo.png")));

    photo->fields().onRightClick();
    settleAll();
    EXPECT_EQ(childContent<FolderItemPreviewPanel>(), nullptr);
    EXPECT_NE(childContent<FolderItemActionsPanel>(), nullptr);
    EXPECT_EQ(dismissed, 0);
}

TEST_F(FolderFanOutPanelTest, ThePanelFollowsTheViewsHeightAsItsContentChanges) {
    put("a.txt");
    FolderFanOutView& view = present();
    const double closed = coordinator.targetContentSize().height();
    view.model().setShowSortAttributePicker(true);
    settleAll();
    const double open = coordinator.targetContentSize().height();
    EXPECT_GT(open, closed + 100);
    put("b.txt");
    put("c.txt");
    view.model().refreshDisplayItems(FolderScanResult::scanFolder(fs(), sim.platform().bundles(), folder()).items);
    settleAll();
    EXPECT_NEAR(coordinator.targetContentSize().height(), open + 2 * FolderFanOutModel::kRowHeight, 1);
}

TEST_F(FolderFanOutPanelTest, TheGridStyleShowsTheItemsInTheAdaptiveGridAtItsOwnWidth) {
    put("a.txt", 1, 1);
    put("b.txt", 1, 0);
    defaults().set(k::folderViewStyleOverrides(), {{folder(), FolderViewStyle::grid}});
    FolderFanOutView& view = present();
    const auto* grid = view.findChild<DockItemGridPanel*>("folderGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(namesOf(grid->fields().items), (QStringList{"b.txt", "a.txt"}));
    EXPECT_EQ(view.model().maxPanelWidth(), 572);
    EXPECT_EQ(view.findChildren<FilePreviewRow*>().size(), 0);

    varomint::test::keepPicture(view.grab().toImage(), QStringLiteral("grid"));

    // A sort change reaches the grid as it does the list.
    view.model().selectSortOrder(FolderSortOrder::name);
    settleAll();
    grid = view.findChild<DockItemGridPanel*>("folderGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(namesOf(grid->fields().items), (QStringList{"a.txt", "b.txt"}));
}

}  // namespace
}  // namespace varomint::test
