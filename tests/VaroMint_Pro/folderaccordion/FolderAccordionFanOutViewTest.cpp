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
#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "support/KeptPicture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QApplication>
#include <QPainter>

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

DockItem link(const QString& name) {
    return DockItem::Url{"https://example.com/" + name, name, std::nullopt, std::nullopt};
}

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
            FolderAccordionFanOutView::Services{
                .defaults = defaults(), .monitor = monitor, .iconMemo = &iconMemo, .panels = &panels});
    }
    FolderAccordionOverflowSlot* overflowOf(const FolderAccordionFanOutView& view) {
        auto* button = qobject_cast<FanOutIconButton*>(view.slotWidget("open-folder"));
        return button ? qobject_cast<FolderAccordionOverflowSlot*>(button->content()) : nullptr;
    }
    QStringList journalUrls(const QString& kind) {
        QStringList urls;
        for (const auto& entry : sim.journal().entries(kind))
            urls.push_back(entry.fields.value("url").toString().value_or(QString()));
        return urls;
    }

    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::DockItemIconMemo iconMemo;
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
    EXPECT_EQ(qobject_cast<FanOutIconButton*>(view->slotWidget("open-folder"))->accessibilityName(),
              "Open in " + manager);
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

    view->contextMenuItems(page).back().action();  // reveal
    EXPECT_EQ(journalUrls("workspace.revealFiles"), QStringList{pageUrl});
    EXPECT_EQ(dismissals, 3);

    // The folder opens as a directory.
    view->openFolder();
    EXPECT_EQ(journalUrls("workspace.openURL").last(), QUrl::fromLocalFile(folder() + "/").toString());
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
    pointer::click(*button, centre);
    sim.processQtEvents();
    EXPECT_EQ(journalUrls("workspace.openURL"), QStringList{page.resolvedURL()->toString()});
    EXPECT_EQ(dismissals, 1);
}

TEST_F(FolderAccordionViewTest, ASecondaryClickOnAnItemOffersItsMenu) {
    const DockItem page = link("a");
    const auto view = make({page});
    view->show();
    sim.processQtEvents();
    QWidget* button = view->slotWidget("item-" + page.id());
    ASSERT_NE(button, nullptr);
    const QPoint centre = button->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, button->mapToGlobal(centre));
    QApplication::sendEvent(button, &event);
    sim.processQtEvents();
    QMenu* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) shown = menu;
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->actions().size(), 2);
    EXPECT_EQ(shown->actions().front()->text(), "Open");
    shown->actions().front()->trigger();
    EXPECT_EQ(journalUrls("workspace.openURL"), QStringList{page.resolvedURL()->toString()});
    EXPECT_EQ(dismissals, 1);
    shown->close();

    // The open-folder slot has no menu.
    QWidget* openFolder = view->slotWidget("open-folder");
    EXPECT_NE(openFolder->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(FolderAccordionViewTest, LeavingTheScreenEmptiesTheIconMemo) {
    varomint::DockItemIconMemo& memo = iconMemo;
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
        return varomint::FolderScanResult::scanFolder(sim.platform().fileSystem(), sim.platform().bundles(), folder())
            .items;
    }
    // A change on disk, once the window of the one before has passed.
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

    // The folder itself goes: the fan keeps only the open-folder slot.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    changed(folder());
    EXPECT_TRUE(view->displayItems().isEmpty());
    EXPECT_EQ(view->stack().slotCount(), 1);
    EXPECT_EQ(view->slotWidget("open-folder"), kept);
}

TEST_F(FolderAccordionLiveTest, AChangeShowsAtOnceAndTheRestOfABurstAtItsEnd) {
    for (int i = 0; i < 10; ++i) put(QStringLiteral("f%1").arg(i));
    const auto view = make(scanned(), folder(), &monitor);
    sim.exec().runUntilIdle();
    ASSERT_EQ(overflowOf(*view)->countText(), "+1");

    put("f10");
    watcher().touch(folder() + "/f10");
    sim.exec().runUntilIdle();
    EXPECT_EQ(overflowOf(*view)->countText(), "+2");

    sim.exec().advance(100ms);
    put("f11");
    watcher().touch(folder() + "/f11");
    sim.exec().runUntilIdle();
    sim.exec().advance(100ms);
    put("f12");
    watcher().touch(folder() + "/f12");
    sim.exec().runUntilIdle();
    // Within the window the changes wait for its end, then are read once.
    EXPECT_EQ(overflowOf(*view)->countText(), "+2");
    sim.exec().advance(100ms);
    sim.exec().runUntilIdle();
    EXPECT_EQ(overflowOf(*view)->countText(), "+4");

    for (int i = 0; i < 13; ++i) ASSERT_TRUE(QFile::remove(folder() + QStringLiteral("/f%1").arg(i)));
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

namespace {

// The fan as drawn once its entry has settled, over a plain desktop colour.
class FolderAccordionPictureTest : public FolderAccordionLiveTest {
protected:
    QImage settledPicture(FolderAccordionFanOutView& view) {
        view.show();
        sim.processQtEvents();
        for (int i = 0; i < 20; ++i) {
            sim.exec().advance(50ms);
            sim.exec().runUntilIdle();
            sim.processQtEvents();
        }
        QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(70, 90, 120));
        QPainter painter(&picture);
        view.render(&painter, {}, {}, QWidget::DrawChildren);
        return picture;
    }
    void keep(const QImage& picture, const QString& name) {
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            picture.save(dir + u'/' + name + QStringLiteral(".png"));
    }
    // Whether anything but the backdrop is drawn inside `rect`.
    static bool drawsIn(const QImage& picture, const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (picture.pixelColor(x, y) != QColor(70, 90, 120)) return true;
        return false;
    }
};

TEST_F(FolderAccordionPictureTest, EverySlotIsDrawnWhereTheFanPlacesIt) {
    for (int i = 0; i < 12; ++i) put(QStringLiteral("Document %1.txt").arg(i));
    for (const varomint::DockPosition position : {varomint::DockPosition::bottom, varomint::DockPosition::left}) {
        SCOPED_TRACE(int(position));
        FolderAccordionFanOutView view(
            FolderAccordionFanOutView::Fields{.items = scanned(), .folderPath = folder(), .dockPosition = position},
            FolderAccordionFanOutView::Services{.defaults = defaults()});
        const QImage picture = settledPicture(view);
        keep(picture, position == varomint::DockPosition::bottom ? "accordion-bottom" : "accordion-left");
        ASSERT_EQ(view.stack().slotCount(), 10);
        for (const AccordionSlot& slot : view.accordionSlots()) {
            SCOPED_TRACE(slot.id.toStdString());
            const std::optional<QPointF> centre = view.stack().currentCenter(slot.id);
            ASSERT_TRUE(centre.has_value());
            const QPoint at = view.stack().mapTo(&view, centre->toPoint());
            EXPECT_TRUE(drawsIn(picture, QRect(at - QPoint(4, 4), QSize(8, 8))));
        }
        // Far from the column nothing is drawn.
        EXPECT_FALSE(drawsIn(picture, QRect(0, 0, 6, 6)));

        // Hovering the open-folder slot names the file manager beside it.
        view.stack().setHovered("open-folder", true);
        const QImage hovered = settledPicture(view);
        keep(hovered, position == varomint::DockPosition::bottom ? "accordion-bottom-hover" : "accordion-left-hover");
        varomint::FanOutLabelPill* pill = view.stack().slotLabel("open-folder");
        ASSERT_NE(pill, nullptr);
        EXPECT_EQ(pill->text(), "Open in " + varomint::fileManagerDisplayName(sim.platform()));
        EXPECT_TRUE(drawsIn(hovered, QRect(pill->mapTo(&view, pill->rect().center()) - QPoint(2, 2), QSize(4, 4))));
    }
}

}  // namespace
