#include "FolderListFixture.h"

#include "VaroMint_Pro/folders/FolderSortControls.h"
#include "VaroMint_Pro/folders/grid/DockItemPanelScrollView.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderRowStack.h"
#include "VaroMint_Pro/panels/WidgetIconButton.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QLabel>
#include <QScrollBar>
#include <QAbstractButton>

namespace varomint::test {
namespace {

namespace k = SettingsKeys;

class FolderFanOutViewTest : public FolderListFixture {
protected:
    std::unique_ptr<FolderFanOutView> show(std::optional<QString> at, FolderFanOutView::Context context = {}) {
        context.panels = &panels;
        auto view = std::make_unique<FolderFanOutView>(scanned(), std::move(at), [this] { ++dismissed; }, context);
        view->show();
        sim.processQtEvents();
        settle();
        sim.processQtEvents();
        return view;
    }
    static QStringList rowTitles(const FolderFanOutView& view) {
        QStringList titles;
        if (QWidget* rows = view.findChild<QWidget*>("folderRows")) {
            for (const DrawerActionRow* row : rows->findChildren<DrawerActionRow*>()) titles.push_back(row->options().title);
        }
        return titles;
    }
    static QString headerTitle(const FolderFanOutView& view) {
        const auto* header = view.findChild<DrawerActionRow*>("folderHeaderRow");
        return header ? header->options().title : QString();
    }

    int dismissed = 0;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
};

TEST_F(FolderFanOutViewTest, MoreItemsThanRowsScrollInAFixedViewportAndNoMoreDoNot) {
    for (int i = 0; i < 10; ++i) put(QStringLiteral("File %1.txt").arg(i), 1, i);
    struct Case {
        int extra;
        bool scrolls;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.extra);
        if (c.extra) put("File 10.txt", 1, 10);
        auto view = show(folder(), {.panelMaxContentHeight = 500});
        EXPECT_EQ(view->visibleRowLimit(), 10);
        EXPECT_EQ(view->isListScrolling(), c.scrolls);
        const auto* scroll = view->findChild<DockItemPanelScrollView*>("folderScroll");
        ASSERT_EQ(scroll != nullptr, c.scrolls);
        if (scroll) {
            EXPECT_EQ(scroll->height(), 396);
        }
        EXPECT_EQ(rowTitles(*view).size(), 10 + c.extra);
        keepPicture(*view, c.scrolls ? "list-scrolling" : "list");
    }
}

TEST_F(FolderFanOutViewTest, ALongListBuildsOnlyTheRowsNearItsViewport) {
    QList<DockItem> items;
    for (int i = 0; i < 2000; ++i)
        items.push_back(DockItem::File{.path = path(QStringLiteral("f%1").arg(i)), .name = QStringLiteral("f%1").arg(i)});
    FolderFanOutView view(items, std::nullopt, [] {}, {.panels = &panels});
    view.show();
    sim.processQtEvents();
    auto* rows = view.findChild<FolderRowStack*>("folderRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->height(), 2000 * 38 + 16);
    EXPECT_LE(rows->builtRowCount(), 16);
    EXPECT_EQ(rows->rowAt(1999), nullptr);

    auto* scroll = view.findChild<DockItemPanelScrollView*>("folderScroll");
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar().setValue(scroll->verticalScrollBar().maximum());
    sim.processQtEvents();
    ASSERT_NE(rows->rowAt(1999), nullptr);
    EXPECT_EQ(rows->rowAt(1999)->geometry(), QRect(0, 8 + 1999 * 38, rows->width(), 38));
    EXPECT_LE(rows->builtRowCount(), 32);
}

TEST_F(FolderFanOutViewTest, TheHeaderNamesTheFolderAndOffersOpeningItOnlyWithAPath) {
    put("a.txt");
    auto pinned = show(folder());
    EXPECT_EQ(headerTitle(*pinned), "Pinned");
    const auto* open = pinned->findChild<QAbstractButton*>("folderOpenButton");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->toolTip().startsWith("Open in "));
    EXPECT_EQ(pinned->findChild<FolderSortHamburger*>("folderSortToggle")->button().toolTip(), "Sort: Date Modified ↓");

    auto loose = show(std::nullopt);
    EXPECT_EQ(headerTitle(*loose), "Folder");
    EXPECT_EQ(loose->findChild<QAbstractButton*>("folderOpenButton"), nullptr);
}

TEST_F(FolderFanOutViewTest, AnEmptyFolderAndAnUnreadableOneSayDifferentThings) {
    struct Case {
        FolderAccessState state;
        QString text;
    };
    const Case cases[] = {
        {FolderAccessState::accessible, "Empty folder"},
        {FolderAccessState::permissionDenied, "No permission to read this folder"},
        {FolderAccessState::missing, "Folder not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto view = show(folder(), {.accessState = c.state});
        const auto* label = view->findChild<QLabel*>("folderEmptyText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        keepPicture(*view, QStringLiteral("empty-%1").arg(int(c.state)));
    }
}

TEST_F(FolderFanOutViewTest, SortControlsReorderTheRowsAndSubfoldersOpenInside) {
    put("b.txt", 1, 0);
    put("a.txt", 1, 1);
    makeFolder("Sub");
    put("Sub/inner.txt");
    age("Sub", 2);  // after its file went in
    auto view = show(folder());
    EXPECT_EQ(rowTitles(*view), (QStringList{"b.txt", "a.txt", "Sub"}));

    view->findChild<FolderSortHamburger*>("folderSortToggle")->toggle();
    sim.processQtEvents();
    ASSERT_NE(view->findChild<QWidget*>("folderSortOptions"), nullptr);
    // A real click on the "Name" option: the panel redraws while the row's click is running.
    DrawerActionRow* byName = nullptr;
    for (DrawerActionRow* row : view->findChild<FolderSortOptionsRow*>("folderSortOptions")->orderRows())
        if (row->options().title == u"Name") byName = row;
    ASSERT_NE(byName, nullptr);
    const QPointF at = QRectF(byName->rect()).center();
    pointer::click(*byName, at);
    sim.processQtEvents();
    EXPECT_EQ(rowTitles(*view), (QStringList{"a.txt", "b.txt", "Sub"}));
    EXPECT_EQ(defaults().get(k::folderSortOrders()).value(folder()), FolderSortOrder::name);
    keepPicture(*view, "list-sort-options");

    view->model().activateItem(DockItem::Folder{.path = path("Sub"), .name = "Sub"}, true);
    settle();
    sim.processQtEvents();
    EXPECT_EQ(headerTitle(*view), "Sub");
    EXPECT_EQ(rowTitles(*view), QStringList{"inner.txt"});
    EXPECT_EQ(dismissed, 0);
    settle();  // the new rows' icons
    sim.processQtEvents();
    keepPicture(*view, "list-subfolder");
}

TEST_F(FolderFanOutViewTest, AHorizontalSwipeGoesBackInTheListButNotInTheGrid) {
    using P = ScrollWheelEvent::Phase;
    makeFolder("Sub");
    put("Sub/inner.txt");
    for (FolderViewStyle style : {FolderViewStyle::list, FolderViewStyle::grid}) {
        SCOPED_TRACE(int(style));
        defaults().set(k::folderViewStyle(), style);
        auto view = show(folder());
        view->model().navigateInto(path("Sub"), "Sub");
        settle();
        ASSERT_EQ(view->model().navigationStack().size(), 1);
        const bool taken = view->scrollTracker().handle({.phase = P::began, .scrollingDeltaX = 40});
        settle();
        EXPECT_EQ(taken, style == FolderViewStyle::list);
        EXPECT_EQ(view->model().navigationStack().size(), style == FolderViewStyle::list ? 0 : 1);
    }
}

TEST_F(FolderFanOutViewTest, ANewFileShowsAsARowWhileThePanelIsOpen) {
    put("a.txt", 1, 5);
    auto view = show(folder(), {.monitor = &monitor});
    EXPECT_EQ(rowTitles(*view), QStringList{"a.txt"});
    put("fresh.txt");
    watcher().touch(folder());
    settle();
    sim.processQtEvents();
    EXPECT_EQ(rowTitles(*view), (QStringList{"fresh.txt", "a.txt"}));
}

}  // namespace
}  // namespace varomint::test
