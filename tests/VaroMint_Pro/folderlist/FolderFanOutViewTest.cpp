#include "FolderListFixture.h"

#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace varomint::test {
namespace {

namespace k = SettingsKeys;

class FolderFanOutViewTest : public FolderListFixture {
protected:
    std::unique_ptr<FolderFanOutView> show(std::optional<QString> at, FolderFanOutView::Context context = {}) {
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
    // Kept for looking at; the test's result does not depend on it.
    static void keepPicture(FolderFanOutView& view, const QString& name) {
        const QString dir = QDir::currentPath() + QStringLiteral("/folderlist-shots");
        QDir().mkpath(dir);
        view.grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    int dismissed = 0;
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
        const auto* scroll = view->findChild<QScrollArea*>("folderScroll");
        ASSERT_EQ(scroll != nullptr, c.scrolls);
        if (scroll) {
            EXPECT_EQ(scroll->height(), 396);
        }
        EXPECT_EQ(rowTitles(*view).size(), 10 + c.extra);
        keepPicture(*view, c.scrolls ? "list-scrolling" : "list");
    }
}

TEST_F(FolderFanOutViewTest, TheHeaderNamesTheFolderAndOffersOpeningItOnlyWithAPath) {
    put("a.txt");
    auto pinned = show(folder());
    EXPECT_EQ(headerTitle(*pinned), "Pinned");
    const auto* open = pinned->findChild<QToolButton*>("folderOpenButton");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->toolTip().startsWith("Open in "));
    EXPECT_EQ(pinned->findChild<QToolButton*>("folderSortToggle")->toolTip(), "Sort: Date Modified ↓");

    auto loose = show(std::nullopt);
    EXPECT_EQ(headerTitle(*loose), "Folder");
    EXPECT_EQ(loose->findChild<QToolButton*>("folderOpenButton"), nullptr);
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

    view->findChild<QToolButton*>("folderSortToggle")->click();
    sim.processQtEvents();
    ASSERT_NE(view->findChild<QWidget*>("folderSortOptions"), nullptr);
    view->model().selectSortOrder(FolderSortOrder::name);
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
    keepPicture(*view, "list-subfolder");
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
