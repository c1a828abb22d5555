#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellHover.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"
#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelContentWrapper.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace varomint {
namespace {

QList<DockItem> files(int n, const QString& prefix = QStringLiteral("file")) {
    QList<DockItem> items;
    items.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("%1-%2.txt").arg(prefix).arg(i);
        items.append(DockItem::File{QStringLiteral("/data/") + name, name, std::nullopt});
    }
    return items;
}

DockItemGridCellView* cellOf(const DockItemGridPanel& panel, int index) {
    return qobject_cast<DockItemGridCellView*>(panel.grid().cellAt(index));
}

class GridPanelTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(GridPanelTest, TheGridSizesItselfFromTheItemCountAndScrollsPastTenRows) {
    const struct {
        int items;
        QSize size;
        bool scrolls;
    } cases[] = {
        {0, {80, 76}, false},
        {1, {80, 76}, false},
        {9, {216, 16 + 3 * 60 + 2 * 4}, false},
        {81, {556, 652}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        DockItemGridPanel panel({files(c.items)});
        EXPECT_EQ(panel.grid().size(), c.size);
        EXPECT_EQ(panel.sizeHint(), c.size);
        EXPECT_EQ(panel.grid().scrollView() != nullptr, c.scrolls);
    }
}

TEST_F(GridPanelTest, ThePanelsHeightLimitShortensTheViewport) {
    DockItemGridPanel panel({files(49)}, {500.0});
    ASSERT_NE(panel.grid().scrollView(), nullptr);
    EXPECT_EQ(panel.grid().size(), QSize(488, 396));
    panel.grid().setPanelMaxContentHeight(std::nullopt);
    EXPECT_EQ(panel.grid().scrollView(), nullptr);
    EXPECT_EQ(panel.grid().size(), QSize(488, 16 + 7 * 60 + 6 * 4));
}

TEST_F(GridPanelTest, InTheSharedPanelTheGridTakesThePanelsHeightLimit) {
    auto content = std::make_unique<DockItemGridPanel>(DockItemGridPanel::Fields{files(49)});
    DockItemGridPanel* panel = content.get();
    EXPECT_EQ(panel->grid().size(), QSize(488, 16 + 7 * 60 + 6 * 4)) << "no limit before it is shown";
    PanelContentWrapper::Options options;
    options.maxSize = QSizeF(800, 500);
    options.animatesPresentation = false;
    PanelContentWrapper wrapper(options, std::move(content));
    wrapper.show();
    QApplication::processEvents();
    EXPECT_EQ(panel->grid().panelMaxContentHeight(), 500);
    ASSERT_NE(panel->grid().scrollView(), nullptr);
    EXPECT_EQ(panel->grid().size(), QSize(488, 396));
}

TEST_F(GridPanelTest, TenThousandItemsBuildOnlyTheCellsNearTheViewport) {
    DockItemGridPanel panel({files(10000)});
    panel.show();
    QApplication::processEvents();
    const int built = panel.grid().builtCellCount();
    EXPECT_GT(built, 0);
    EXPECT_LE(built, 8 * 12) << "the ten rows in view and one beyond";
    ASSERT_NE(cellOf(panel, 0), nullptr);
    EXPECT_EQ(cellOf(panel, 5000), nullptr);

    // Scrolling far down builds the cells there.
    QScrollBar& bar = panel.grid().scrollView()->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 600 * 64);
    bar.setValue(625 * 64);
    EXPECT_NE(cellOf(panel, 5000), nullptr);
    EXPECT_EQ(cellOf(panel, 9999), nullptr);
}

TEST_F(GridPanelTest, AScrolledGridLetsThePanelBackgroundShowBetweenItsCells) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(200, 230, 210));
    host.setPalette(palette);
    auto* panel = new DockItemGridPanel({files(200)}, {}, &host);
    host.resize(panel->sizeHint());
    host.show();
    QApplication::processEvents();
    ASSERT_NE(panel->grid().scrollView(), nullptr);
    const QImage shot = host.grab().toImage();
    // Between the first two columns, in the middle of the viewport, away from the fading ends.
    const QPoint gap(8 + 64 + 2, 300);
    EXPECT_EQ(shot.pixelColor(gap * shot.devicePixelRatio()).rgb(), QColor(200, 230, 210).rgb());
}

TEST_F(GridPanelTest, AScrollViewWithoutAWidthGivesItsContentItsOwnWidth) {
    auto content = std::make_unique<QWidget>();
    content->setMinimumHeight(900);
    QWidget* inside = content.get();
    DockItemPanelScrollView view(std::nullopt, 300, std::nullopt, std::move(content));
    view.resize(240, 300);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.height(), 300);
    EXPECT_EQ(inside->width(), 240);
    EXPECT_EQ(inside->height(), 900);
    view.verticalScrollBar().setValue(100);
    EXPECT_EQ(view.visibleContentRect(), QRect(0, 100, 240, 300));
}

TEST_F(GridPanelTest, OnlyANewResetIdReturnsTheGridToItsFirstRow) {
    DockItemGridPanel panel({files(200), QStringLiteral("/a")});
    panel.show();
    QApplication::processEvents();
    QScrollBar& bar = panel.grid().scrollView()->verticalScrollBar();
    bar.setValue(500);
    panel.setItems(files(220, "other"), QStringLiteral("/a"));
    EXPECT_EQ(bar.value(), 500) << "new items keep the place";
    panel.setItems(files(220, "other"), QStringLiteral("/a/sub"));
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(GridPanelTest, CellsCarryThePanelsCallbacksForTheirOwnItem) {
    QStringList log;
    DockItemGridPanel::Fields fields{files(3)};
    fields.contextMenuTitle = QStringLiteral("Remove from Group");
    fields.showsRunningIndicator = [](const DockItem& item) { return item.displayName().startsWith(u"file-1"); };
    fields.dragURL = [](const DockItem& item) -> std::optional<QUrl> {
        if (item.displayName().startsWith(u"file-2")) return std::nullopt;
        return QUrl::fromLocalFile(item.as<DockItem::File>()->path);
    };
    fields.onAction = [&](const DockItem& item) { log << "action " + item.displayName(); };
    fields.onContextMenuAction = [&](const DockItem& item) { log << "menu " + item.displayName(); };
    fields.onHoverChanged = [&](const DockItem& item, bool in) { log << QStringLiteral("hover %1 %2").arg(item.displayName()).arg(in); };
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockItemGridPanel panel(fields, {.panel = &panels});

    const DockItemGridCellView* first = cellOf(panel, 0);
    const DockItemGridCellView* second = cellOf(panel, 1);
    const DockItemGridCellView* third = cellOf(panel, 2);
    ASSERT_TRUE(first && second && third);
    EXPECT_FALSE(first->fields().showsRunningIndicator);
    EXPECT_TRUE(second->fields().showsRunningIndicator);
    EXPECT_TRUE(first->isDraggable());
    EXPECT_FALSE(third->isDraggable());
    EXPECT_TRUE(first->hasContextMenu());
    EXPECT_FALSE(first->fields().onRightClick) << "absent when the panel has none";
    EXPECT_EQ(first->fields().iconSize, 40);
    EXPECT_EQ(first->fields().cellWidth, 64);

    second->fields().onAction();
    third->fields().onContextMenuAction();
    first->hover().handleHover(true);
    EXPECT_EQ(log, (QStringList{"action file-1.txt", "menu file-2.txt", "hover file-0.txt 1"}));
}

TEST_F(GridPanelTest, AClickThatReplacesTheItemsLeavesTheClickedCellAliveUntilItsEventIsOver) {
    std::unique_ptr<DockItemGridPanel> panel;
    QStringList opened;
    DockItemGridPanel::Fields fields{files(3)};
    fields.onAction = [&](const DockItem& item) {
        panel->setItems(files(2, "sub"), QStringLiteral("/sub"));
        opened << item.displayName();  // the item is still the clicked cell's
    };
    panel = std::make_unique<DockItemGridPanel>(fields);
    panel->show();
    QPointer<QWidget> clicked = panel->grid().cellAt(1);
    ASSERT_TRUE(clicked);
    const QPointF at(10, 10);
    pointer::click(*clicked, at);
    EXPECT_EQ(opened, QStringList{"file-1.txt"});
    ASSERT_TRUE(clicked) << "deleted inside its own click";
    EXPECT_FALSE(clicked->isVisible());
    EXPECT_EQ(qobject_cast<DockItemGridCellView*>(panel->grid().cellAt(0))->fields().item.displayName(), "sub-0.txt");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clicked);
}

TEST_F(GridPanelTest, TheIconSizeSettingSizesTheCells) {
    ASSERT_TRUE(Defaults::standard().set(SettingsKeys::fanOutIconSize(), 56.0));
    DockItemGridPanel panel({files(2)});
    EXPECT_EQ(panel.iconSize(), 56);
    EXPECT_EQ(cellOf(panel, 0)->size(), QSize(80, 76));
    EXPECT_EQ(panel.grid().size(), QSize(16 + 2 * 80 + 4, 16 + 76));
}

TEST_F(GridPanelTest, CellsReportTheirFramesIntoTheAnchorRegistry) {
    auto registry = std::make_shared<DockItemAnchorRegistry>([] { return QRectF(0, 0, 600, 400); });
    const QList<DockItem> items = files(10);
    DockItemGridPanel panel({items, std::nullopt, std::nullopt, {}, {}, {}, {}, {}, {}, {}, registry});
    panel.show();
    QApplication::processEvents();
    // Ten items stand in four columns: the sixth is in the second row, second column.
    const QPoint origin = panel.grid().mapTo(&panel, QPoint(0, 0));
    EXPECT_EQ(registry->globalFrames().value(items[5].id()), QRectF(origin + QPointF(8 + 68, 8 + 64), QSizeF(64, 60)));
    EXPECT_EQ(registry->globalFrames().size(), 10);
}

}  // namespace
}  // namespace varomint
