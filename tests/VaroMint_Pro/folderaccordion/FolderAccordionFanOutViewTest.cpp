#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/FolderAccessState.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/PreferredFileManagerRoutes.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionOverflowSlot.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::AccordionSlot;
using varomint::DockItem;
using varomint::FanOutIconButton;
using varomint::FolderAccordionFanOutView;
using varomint::FolderAccordionOverflowSlot;

DockItem link(const QString& name) { return DockItem::Url{"https://example.com/" + name, name, std::nullopt, std::nullopt}; }

QList<DockItem> links(int count) {
    QList<DockItem> items;
    for (int i = 0; i < count; ++i) items.push_back(link(QStringLiteral("page%1").arg(i)));
    return items;
}

QStringList namesOf(const QList<DockItem>& items) {
    QStringList names;
    for (const DockItem& item : items) names.push_back(item.displayName());
    return names;
}

class FolderAccordionViewTest : public ::testing::Test {
protected:
    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    QString folder() const { return sim.sandbox() + QStringLiteral("/Pinned"); }

    std::unique_ptr<FolderAccordionFanOutView> make(QList<DockItem> items, std::optional<QString> path = std::nullopt,
                                                    varomint::DirectoryMonitor* monitor = nullptr) {
        return std::make_unique<FolderAccordionFanOutView>(
            FolderAccordionFanOutView::Fields{.items = std::move(items),
                                              .folderPath = std::move(path),
                                              .dockPosition = varomint::DockPosition::bottom,
                                              .longPressDelay = 0.5,
                                              .onDismiss = [this] { ++dismissals; }},
            FolderAccordionFanOutView::Services{.defaults = defaults(), .monitor = monitor});
    }
    FolderAccordionOverflowSlot* overflowOf(const FolderAccordionFanOutView& view) {
        auto* button = qobject_cast<FanOutIconButton*>(view.slotWidget("open-folder"));
        return button ? qobject_cast<FolderAccordionOverflowSlot*>(button->content()) : nullptr;
    }
    QStringList journalUrls(const QString& kind) {
        QStringList urls;
        for (const auto& entry : sim.journal().entries(kind)) urls.push_back(entry.fields.value("url").toString().value_or(QString()));
        return urls;
    }

    platform::test::SimScope sim;
    int dismissals = 0;
};

TEST_F(FolderAccordionViewTest, TheOpenFolderSlotCountsTheItemsLeftOut) {
    struct Case {
        int items;
        int fan;
        QString count;
        QString symbol;
    };
    const Case cases[] = {
        {0, 1, "", "arrow.up.forward"},
        {9, 10, "", "arrow.up.forward"},
        {10, 10, "+1", ""},
        {401, 10, "+392", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        const auto view = make(links(c.items));
        EXPECT_EQ(view->stack().slotCount(), c.fan);
        EXPECT_EQ(int(view->accordionSlots().size()), c.fan);
        FolderAccordionOverflowSlot* overflow = overflowOf(*view);
        ASSERT_NE(overflow, nullptr);
        EXPECT_EQ(overflow->countText(), c.count);
        EXPECT_EQ(overflow->symbolName(), c.symbol);
        // Every shown item has its own button, named by the item.
        for (const DockItem& item : view->displayItems()) {
            auto* button = qobject_cast<FanOutIconButton*>(view->slotWidget("item-" + item.id()));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->accessibilityName(), item.displayName());
        }
    }
}

TEST_F(FolderAccordionViewTest, LabelsNameTheItemAndTheFileManager) {
    const auto view = make({link("Report")}, folder());
    const std::vector<AccordionSlot> fan = view->accordionSlots();
    ASSERT_EQ(fan.size(), 2u);
    EXPECT_EQ(view->slotLabel(fan[0]), "Report");
    const QString manager = varomint::fileManagerDisplayName(sim.platform());
    ASSERT_FALSE(manager.isEmpty());
    EXPECT_EQ(view->slotLabel(fan[1]), "Open in " + manager);
    EXPECT_EQ(qobject_cast<FanOutIconButton*>(view->slotWidget("open-folder"))->accessibilityName(), "Open in " + manager);
}

TEST_F(FolderAccordionViewTest, IconsTakeTheFanOutIconSize) {
    ASSERT_TRUE(defaults().set(varomint::SettingsKeys::fanOutIconSize(), 56.0).has_value());
    const auto view = make(links(2));
    EXPECT_EQ(view->iconSize(), 56.0);
    EXPECT_EQ(view->stack().iconSize(), 56.0);
    EXPECT_EQ(qobject_cast<FanOutIconButton*>(view->slotWidget("open-folder"))->iconSize(), 56.0);
    EXPECT_EQ(overflowOf(*view)->iconSize(), 56.0);
}

TEST_F(FolderAccordionViewTest, ItemsFollowTheFolderSortSettings) {
    const QList<DockItem> received{link("b"), link("c"), link("a")};
    struct Case {
        const char* name;
        bool withPath;
        std::optional<varomint::FolderSortOrder> order;
        std::optional<varomint::FolderSortDirection> direction;
        QStringList names;
    };
    using O = varomint::FolderSortOrder;
    using D = varomint::FolderSortDirection;
    const Case cases[] = {
        {"no settings: newest first as received", true, std::nullopt, std::nullopt, {"b", "c", "a"}},
        {"by name", true, O::name, std::nullopt, {"a", "b", "c"}},
        {"by name, reversed", true, O::name, D::ascending, {"c", "b", "a"}},
        {"sorting off: as received", true, O::name, D::none, {"b", "c", "a"}},
        {"no folder path: the settings of no folder apply", false, O::name, std::nullopt, {"b", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varomint::FolderSort::storeDirection(defaults(), folder(), D::descending);
        if (c.order) varomint::FolderSort::chooseOrder(defaults(), folder(), *c.order);
        if (c.direction) varomint::FolderSort::storeDirection(defaults(), folder(), *c.direction);
        const auto view = make(received, c.withPath ? std::optional(folder()) : std::nullopt);
        EXPECT_EQ(namesOf(view->displayItems()), c.names);
        varomint::FolderSort::chooseOrder(defaults(), folder(), O::dateModified);
    }
}

TEST_F(FolderAccordionViewTest, ContextMenuOffersOpenAndRevealForItemsWithAnAddress) {
    const auto view = make({});
    const QString reveal = varomint::revealMenuTitle(sim.platform());
    struct Case {
        DockItem item;
        QStringList titles;
        QStringList symbols;
    };
    const Case cases[] = {
        {link("a"), {"Open", reveal}, {"arrow.up.forward.square", "magnifyingglass"}},
        {DockItem::Url{"no address", "Broken", std::nullopt, std::nullopt}, {"Open"}, {"arrow.up.forward.square"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.displayName().toStdString());
        QStringList titles, symbols;
        for (const auto& entry : view->contextMenuItems(c.item)) {
            titles.push_back(entry.title);
            symbols.push_back(entry.symbolName);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(symbols, c.symbols);
        QWidget owner;
        QStringList menuTitles;
        for (QAction* action : view->makeContextMenu(c.item, &owner)->actions()) menuTitles.push_back(action->text());
        EXPECT_EQ(menuTitles, c.titles);
    }
}

TEST_F(FolderAccordionViewTest, EveryActionOpensThenCloses) {
    const DockItem page = link("a");
    const QString pageUrl = page.resolvedURL().value_or(QUrl()).toString();
    const auto view = make({page}, folder());

    view->openItem(page);
    EXPECT_EQ(journalUrls("workspace.openURL"), QStringList{pageUrl});
    EXPECT_EQ(dismissals, 1);

    // The context menu's "Open" does the same.
    view->contextMenuItems(page).front().action();
    EXPECT_EQ(journalUrls("workspace.openURL"), (QStringList{pageUrl, pageUrl}));
    EXPECT_EQ(dismissals, 2);

    const qsizetype before = sim.journal().entries().size();
    view->contextMenuItems(page).back().action();  // reveal
    EXPECT_GT(sim.journal().entries().size(), before);
    EXPECT_EQ(dismissals, 3);

    const qsizetype beforeFolder = sim.journal().entries().size();
    view->openFolder();
    EXPECT_GT(sim.journal().entries().size(), beforeFolder);
    EXPECT_EQ(dismissals, 4);
}

TEST_F(FolderAccordionViewTest, WithoutAFolderPathTheOpenFolderSlotDoesNothing) {
    const auto view = make(links(3));
    const qsizetype before = sim.journal().entries().size();
    view->openFolder();
    EXPECT_EQ(sim.journal().entries().size(), before);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(FolderAccordionViewTest, ClickingAnItemOpensItAndClosesTheFan) {
    const DockItem page = link("a");
    const auto view = make({page});
    view->show();
    sim.processQtEvents();
    auto* button = qobject_cast<FanOutIconButton*>(view->slotWidget("item-" + page.id()));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->usesPlainTap());
    const QPointF centre = QRectF(button->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, button->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    sim.processQtEvents();
    EXPECT_EQ(journalUrls("workspace.openURL"), QStringList{page.resolvedURL()->toString()});
    EXPECT_EQ(dismissals, 1);
}

TEST_F(FolderAccordionViewTest, LeavingTheScreenEmptiesTheIconMemo) {
    auto& memo = varomint::DockItemIconMemo::shared();
    const auto view = make(links(2));
    view->show();
    sim.processQtEvents();
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    memo.store(image, {.itemID = "x", .pointSize = 40});
    ASSERT_EQ(memo.count() >= 1, true);
    view->hide();
    EXPECT_EQ(memo.count(), 0);
}

// The view follows its folder on disk while it shows.
class FolderAccordionLiveTest : public FolderAccordionViewTest {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }
    platform::sim::SimFolderWatcher& watcher() {
        return dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }
    void put(const QString& name) {
        QFile file(folder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QList<DockItem> scanned() {
        return varomint::FolderScanResult::scanFolder(sim.platform().fileSystem(), sim.platform().bundles(), folder()).items;
    }
    // A change on disk, reported and then read after the burst's delay.
    void changed(const QString& path) {
        watcher().touch(path);
        sim.exec().runUntilIdle();
        sim.exec().advance(300ms);
        sim.exec().runUntilIdle();
    }
    QStringList shownNames(const FolderAccordionFanOutView& view) {
        QStringList names = namesOf(view.displayItems());
        names.sort();
        return names;
    }

    varomint::DirectoryMonitor monitor{sim.platform().folderWatcher()};
};

TEST_F(FolderAccordionLiveTest, FilesCreatedRenamedAndRemovedReplaceTheShownItems) {
    put("one.txt");
    const auto view = make(scanned(), folder(), &monitor);
    sim.exec().runUntilIdle();
    ASSERT_EQ(shownNames(*view), QStringList{"one.txt"});
    QWidget* kept = view->slotWidget("open-folder");

    put("two.txt");
    changed(folder() + "/two.txt");
    EXPECT_EQ(shownNames(*view), (QStringList{"one.txt", "two.txt"}));

    ASSERT_TRUE(QFile::rename(folder() + "/one.txt", folder() + "/renamed.txt"));
    changed(folder() + "/renamed.txt");
    EXPECT_EQ(shownNames(*view), (QStringList{"renamed.txt", "two.txt"}));

    ASSERT_TRUE(QFile::remove(folder() + "/two.txt"));
    changed(folder() + "/two.txt");
    EXPECT_EQ(shownNames(*view), QStringList{"renamed.txt"});
    ASSERT_NE(view->slotWidget("item-" + view->displayItems().front().id()), nullptr);
    // The open-folder slot keeps its button through the changes.
    EXPECT_EQ(view->slotWidget("open-folder"), kept);
}

TEST_F(FolderAccordionLiveTest, TheCountFollowsAndABurstIsReadOnce) {
    for (int i = 0; i < 10; ++i) put(QStringLiteral("f%1").arg(i));
    const auto view = make(scanned(), folder(), &monitor);
    sim.exec().runUntilIdle();
    ASSERT_EQ(overflowOf(*view)->countText(), "+1");

    put("f10");
    put("f11");
    watcher().touch(folder() + "/f10");
    sim.exec().runUntilIdle();
    sim.exec().advance(150ms);
    watcher().touch(folder() + "/f11");
    sim.exec().runUntilIdle();
    // Still waiting for the burst to end: nothing read yet.
    EXPECT_EQ(overflowOf(*view)->countText(), "+1");
    sim.exec().advance(150ms);
    sim.exec().runUntilIdle();
    EXPECT_EQ(overflowOf(*view)->countText(), "+3");

    for (int i = 0; i < 12; ++i) ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/f%1").arg(i)));
    changed(folder() + "/f0");
    EXPECT_TRUE(view->displayItems().isEmpty());
    EXPECT_EQ(overflowOf(*view)->symbolName(), "arrow.up.forward");
}

TEST_F(FolderAccordionLiveTest, TheWatchEndsWithTheView) {
    auto view = make(scanned(), folder(), &monitor);
    sim.exec().runUntilIdle();
    EXPECT_EQ(watcher().activeWatches(folder()), 1);
    view.reset();
    sim.exec().runUntilIdle();
    EXPECT_EQ(watcher().activeWatches(folder()), 0);
    // A change after the view went is harmless.
    watcher().touch(folder());
    sim.exec().advance(300ms);
    sim.exec().runUntilIdle();
}

}  // namespace
