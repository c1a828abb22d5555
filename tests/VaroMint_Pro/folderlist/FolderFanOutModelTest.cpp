#include "FolderListFixture.h"

#include "VaroMint_Pro/folders/DockItemOpensAsFolder.h"
#include "VaroMint_Pro/folders/FolderSort.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include <cmath>
#include <limits>

namespace varomint::test {
namespace {

namespace k = SettingsKeys;
using O = FolderSortOrder;
using D = FolderSortDirection;

TEST(FolderFanOutMetrics, VisibleRowsFollowThePanelsTallestContent) {
    struct Case {
        std::optional<double> height;
        int rows;
    };
    const Case cases[] = {
        {std::nullopt, 14},
        {500, 10},  // (500 - 96 - 16) / 38 = 10.2
        {100, 1},
        {0, 1},
        {96 + 16 + 38 * 3, 3},
        {96 + 16 + 38 * 3 - 0.01, 2},
        {5000, 14},
        {std::numeric_limits<double>::infinity(), 14},
        {-std::numeric_limits<double>::infinity(), 1},
        {std::nan(""), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height ? *c.height : -1);
        EXPECT_EQ(FolderFanOutModel::visibleRowLimit(c.height), c.rows);
    }
}

TEST_F(FolderListFixture, CyclingTheDirectionOfANeverConfiguredFolderWalksDescendingOffAscending) {
    put("a.txt");
    auto model = makePinned();
    EXPECT_EQ(model->sortTooltip(), "Sort: Date Modified ↓");
    const QString expected[] = {"Sort: off", "Sort: Date Modified ↑", "Sort: Date Modified ↓"};
    for (const QString& tooltip : expected) {
        model->cycleSortDirection();
        EXPECT_EQ(model->sortTooltip(), tooltip);
    }
    // Turning sorting off left the reversed flag alone; the round trip ends with both cleared.
    EXPECT_FALSE(defaults().get(k::folderSortReversed()).value(folder(), true));
    EXPECT_FALSE(defaults().get(k::folderSortDisabled()).value(folder(), true));
}

TEST_F(FolderListFixture, ChoosingAnOrderWhileSortingIsOffSortsAgainInTheStoredDirection) {
    put("b.txt", 1, 1);
    put("a.txt", 1, 2);
    put("c.txt", 1, 0);
    auto model = makePinned();
    model->cycleSortDirection();  // off
    model->cycleSortDirection();  // ascending: reversed
    model->cycleSortDirection();  // descending
    model->cycleSortDirection();  // off again, reversed still false
    defaults().set(k::folderSortReversed(), {{folder(), true}});
    EXPECT_EQ(model->sortDirection(), D::none);

    model->selectSortOrder(O::name);
    EXPECT_EQ(model->sortOrder(), O::name);
    EXPECT_EQ(model->sortDirection(), D::ascending);
    EXPECT_EQ(namesOf(model->displayItems()), (QStringList{"c.txt", "b.txt", "a.txt"}));
}

TEST_F(FolderListFixture, NameSortsOfUpTo300ItemsAreDoneAtOnceLongerOnesAfterTheViewIsShown) {
    for (int count : {300, 301}) {
        SCOPED_TRACE(count);
        QList<DockItem> items;
        for (int i = 0; i < count; ++i)
            items.push_back(DockItem::File{.path = path(QStringLiteral("f%1").arg(i, 3, 10, QChar('0'))),
                                           .name = QStringLiteral("f%1").arg(i, 3, 10, QChar('0'))});
        std::reverse(items.begin(), items.end());  // the tile's order: newest (here: last name) first
        defaults().set(k::folderSortOrders(), {{folder(), O::name}});
        auto model = make(items, folder());
        const QString first = model->displayItems().first().displayName();
        if (count == 300) {
            EXPECT_EQ(first, "f000");
            continue;
        }
        EXPECT_EQ(first, "f300");  // the tile's order until the sort is done
        settle();
        EXPECT_EQ(model->displayItems().first().displayName(), "f300");  // not shown yet: nothing started
        model->viewShown();
        EXPECT_TRUE(model->isRefreshPending());
        settle();
        EXPECT_EQ(model->displayItems().first().displayName(), "f000");
    }
}

TEST_F(FolderListFixture, SortsFollowEveryKeyAndDirectionAndOffKeepsTheTilesOrder) {
    put("big.png", 300, 5);
    put("small.txt", 10, 1);
    put("Middle.txt", 100, 3);
    makeFolder("Docs", 9);
    struct Case {
        O order;
        D direction;
        QStringList names;
    };
    const Case cases[] = {
        {O::dateModified, D::descending, {"small.txt", "Middle.txt", "big.png", "Docs"}},
        {O::dateModified, D::ascending, {"Docs", "big.png", "Middle.txt", "small.txt"}},
        {O::name, D::descending, {"big.png", "Docs", "Middle.txt", "small.txt"}},
        {O::name, D::ascending, {"small.txt", "Middle.txt", "Docs", "big.png"}},
        {O::size, D::descending, {"big.png", "Middle.txt", "small.txt", "Docs"}},
        {O::size, D::ascending, {"Docs", "small.txt", "Middle.txt", "big.png"}},
        {O::size, D::none, {"small.txt", "Middle.txt", "big.png", "Docs"}},
        {O::kind, D::none, {"small.txt", "Middle.txt", "big.png", "Docs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.order) << "/" << int(c.direction));
        FolderSort::storeDirection(defaults(), folder(), c.direction);
        defaults().set(k::folderSortOrders(), {{folder(), c.order}});
        auto model = makePinned();
        model->viewShown();
        EXPECT_EQ(model->isRefreshPending(), c.order == O::size && c.direction != D::none);
        settle();
        EXPECT_EQ(namesOf(model->displayItems()), c.names);
    }
}

TEST_F(FolderListFixture, WithoutAPathTheTilesOrderStaysAndTheSortControlsChangeNothing) {
    put("b.txt", 1, 2);
    put("a.txt", 1, 1);
    const QList<DockItem> items = scanned();
    auto model = make(items, std::nullopt);
    EXPECT_EQ(model->folderTitle(), "Folder");
    EXPECT_EQ(model->sortTooltip(), "Sort: Date Modified ↓");
    model->selectSortOrder(O::name);
    model->cycleSortDirection();
    model->openCurrentFolder();
    EXPECT_TRUE(defaults().get(k::folderSortOrders()).isEmpty());
    EXPECT_TRUE(defaults().get(k::folderSortDisabled()).isEmpty());
    EXPECT_EQ(model->displayItems(), items);
    EXPECT_EQ(asked.dismissals, 0);
    EXPECT_TRUE(asked.openedFolders.isEmpty());
}

TEST_F(FolderListFixture, TitlesComeFromThePathAndNeverBreakTheLine) {
    struct Case {
        std::optional<QString> path;
        QString title;
    };
    const Case cases[] = {
        {"/home/ana/Downloads", "Downloads"},
        {"/home/ana/Downloads/", "Downloads"},
        {"/home/ana/line\nbreak", "line break"},
        {"/", "/"},
        {std::nullopt, "Folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.value_or("none").toStdString());
        EXPECT_EQ(FolderFanOutModel::folderTitle(fs(), c.path), c.title);
    }
}

// MARK: - Navigation

TEST_F(FolderListFixture, OpeningASubfolderListsItSortedAndGoingBackSortsTheParentAgain) {
    put("top.txt", 1, 1);
    makeFolder("Sub", 2);
    put("Sub/b.txt", 5, 0);
    put("Sub/a.txt", 9, 3);
    defaults().set(k::folderSortOrders(), {{folder(), O::name}});
    FolderSort::storeDirection(defaults(), folder(), D::ascending);  // Z to A
    auto model = makePinned();
    EXPECT_EQ(namesOf(model->displayItems()), (QStringList{"top.txt", "Sub"}));

    const DockItem sub = model->displayItems().at(1);
    ASSERT_TRUE(opensAsFolder(sub));
    model->activateItem(sub, true);
    EXPECT_TRUE(model->navigationStack().isEmpty());  // listed off the main thread first
    settle();
    ASSERT_EQ(model->navigationStack().size(), 1);
    EXPECT_EQ(model->headerTitle(), "Sub");
    EXPECT_EQ(model->currentPath(), path("Sub"));
    EXPECT_EQ(namesOf(model->displayItems()), (QStringList{"b.txt", "a.txt"}));
    EXPECT_EQ(asked.dismissals, 0);

    // The same folder again does not push a second level.
    model->navigateInto(path("Sub"), "Sub");
    settle();
    EXPECT_EQ(model->navigationStack().size(), 1);

    FolderSort::storeDirection(defaults(), folder(), D::descending);
    model->navigateBack();
    settle();
    EXPECT_TRUE(model->navigationStack().isEmpty());
    EXPECT_EQ(model->headerTitle(), "Pinned");
    EXPECT_EQ(namesOf(model->displayItems()), (QStringList{"Sub", "top.txt"}));
    EXPECT_GE(asked.framesForgotten, 2);

    // At the top going back does nothing.
    model->navigateBack();
    EXPECT_TRUE(model->navigationStack().isEmpty());
}

TEST_F(FolderListFixture, AVanishedSubfolderIsNotOpenedAndAnUnreadableOneSaysSo) {
    makeFolder("Locked");
    put("Locked/secret.txt");
    auto model = makePinned();
    model->navigateInto(path("Gone"), "Gone");
    settle();
    EXPECT_TRUE(model->navigationStack().isEmpty());

    sim.faults().on("fs.list").where({{"path", path("Locked")}}).fail();
    model->navigateInto(path("Locked"), "Locked");
    settle();
    ASSERT_EQ(model->navigationStack().size(), 1);
    EXPECT_TRUE(model->displayItems().isEmpty());
    EXPECT_EQ(model->currentAccessState(), FolderAccessState::permissionDenied);
}

TEST_F(FolderListFixture, ChangingTheSortWhileASubfolderLoadsCancelsTheLoad) {
    makeFolder("Sub");
    put("Sub/a.txt");
    auto model = makePinned();
    model->navigateInto(path("Sub"), "Sub");
    model->selectSortOrder(O::name);
    settle();
    EXPECT_TRUE(model->navigationStack().isEmpty());
    EXPECT_EQ(namesOf(model->displayItems()), QStringList{"Sub"});
}

// MARK: - Swipe

TEST_F(FolderListFixture, ASwipeNavigatesOnceAndSwallowsItsMomentum) {
    using P = ScrollWheelEvent::Phase;
    makeFolder("Sub");
    put("Sub/a.txt");
    auto model = makePinned();
    const auto event = [](P phase, double dx, P momentum = P::none) {
        return ScrollWheelEvent{.phase = phase, .momentumPhase = momentum, .scrollingDeltaX = dx};
    };

    // Forward without a folder under the pointer: consumed, nothing opens.
    EXPECT_TRUE(model->handleScroll(event(P::began, -20)));
    EXPECT_TRUE(model->handleScroll(event(P::changed, -20)));
    settle();
    EXPECT_TRUE(model->navigationStack().isEmpty());

    // Forward over the folder row opens it once, however far the fingers go.
    model->handleRowHover(true, true, scanned().first());
    EXPECT_TRUE(model->handleScroll(event(P::began, -20)));
    EXPECT_TRUE(model->handleScroll(event(P::changed, -20)));
    EXPECT_TRUE(model->handleScroll(event(P::changed, -200)));
    EXPECT_TRUE(model->handleScroll(event(P::ended, 0)));
    EXPECT_TRUE(model->handleScroll(event(P::none, -50, P::changed)));  // momentum swallowed
    settle();
    ASSERT_EQ(model->navigationStack().size(), 1);

    // Back: natural scrolling inverts the delta.
    EXPECT_TRUE(model->handleScroll(ScrollWheelEvent{.phase = P::began, .scrollingDeltaX = -31,
                                                     .isDirectionInvertedFromDevice = true}));
    settle();
    EXPECT_TRUE(model->navigationStack().isEmpty());
    EXPECT_TRUE(model->handleScroll(event(P::ended, 0)));
    EXPECT_TRUE(model->handleScroll(event(P::none, 80, P::began)));
    // Momentum after a gesture that did not navigate passes on.
    EXPECT_TRUE(model->handleScroll(event(P::began, 5)));
    EXPECT_TRUE(model->handleScroll(event(P::ended, 0)));
    EXPECT_FALSE(model->handleScroll(event(P::none, 80, P::changed)));
}

// MARK: - Hover preview and actions

TEST_F(FolderListFixture, AFilePreviewOpensAfterResting300msOnlyWhenTurnedOnAndNeverForFolders) {
    put("photo.png");
    makeFolder("Sub");
    const QList<DockItem> items = scanned();
    const DockItem& photo = items.first().displayName() == u"photo.png" ? items.first() : items.last();
    const DockItem& sub = items.first().displayName() == u"Sub" ? items.first() : items.last();
    auto model = makePinned();

    model->handleRowHover(true, false, photo);
    sim.exec().advance(1s);
    EXPECT_TRUE(asked.previews.isEmpty());  // previews are off by default
    model->handleRowHover(false, false, photo);

    defaults().set(k::enableFolderHoverPreview(), true);
    model->handleRowHover(true, true, sub);
    sim.exec().advance(1s);
    EXPECT_TRUE(asked.previews.isEmpty());

    model->handleRowHover(true, false, photo);
    sim.exec().advance(299ms);
    EXPECT_TRUE(asked.previews.isEmpty());
    sim.exec().advance(1ms);
    EXPECT_EQ(asked.previews, QStringList{"photo.png"});
    EXPECT_EQ(asked.lastAnchor, 119.0);  // the middle of the row's frame

    // Leaving keeps the open preview; resting again does not open a second one.
    model->handleRowHover(false, false, photo);
    model->handleRowHover(true, false, photo);
    sim.exec().advance(1s);
    EXPECT_EQ(asked.previews.size(), 1);
}

TEST_F(FolderListFixture, ActionsReplaceAnOpenPreviewAndStopAWaitingOne) {
    put("a.txt");
    put("b.txt");
    defaults().set(k::enableFolderHoverPreview(), true);
    const QList<DockItem> items = scanned();
    auto model = makePinned();

    model->handleRowHover(true, false, items[0]);
    sim.exec().advance(300ms);
    ASSERT_EQ(asked.previews.size(), 1);
    model->showActions(items[0]);
    EXPECT_EQ(asked.childDismissals, 1);  // the preview went first
    EXPECT_FALSE(model->childPanels().previewedItemID);
    EXPECT_EQ(model->childPanels().actionsItemID, items[0].id());
    EXPECT_EQ(asked.actions.size(), 1);

    // While the actions are open a resting pointer opens no preview.
    model->handleRowHover(true, false, items[1]);
    sim.exec().advance(1s);
    EXPECT_EQ(asked.previews.size(), 1);

    model->actionsFinished();
    EXPECT_FALSE(model->childPanels().actionsItemID);
    EXPECT_EQ(asked.dismissals, 1);
}

TEST_F(FolderListFixture, OpeningAFileOrTheFolderClosesThePanelOpeningAFolderStaysInside) {
    put("a.txt");
    makeFolder("Sub");
    auto model = makePinned();
    const DockItem file = DockItem::File{.path = path("a.txt"), .name = "a.txt"};
    model->activateItem(file, opensAsFolder(file));
    EXPECT_EQ(asked.opened, QStringList{"a.txt"});
    EXPECT_EQ(asked.dismissals, 1);

    // A file item that is a directory on disk opens inside the panel.
    const DockItem folderAsFile = DockItem::File{.path = path("Sub"), .name = "Sub"};
    ASSERT_TRUE(opensAsFolder(folderAsFile));
    model->activateItem(folderAsFile, true);
    settle();
    EXPECT_EQ(model->navigationStack().size(), 1);
    EXPECT_EQ(asked.dismissals, 1);

    model->openCurrentFolder();
    EXPECT_EQ(asked.openedFolders, QStringList{path("Sub")});
    EXPECT_EQ(asked.dismissals, 2);
}

// MARK: - Following the folder on disk

TEST_F(FolderListFixture, FilesCreatedRenamedAndRemovedWhileOpenShowAtOnce) {
    put("old.txt", 1, 10);
    auto model = makePinned(true);
    model->viewShown();
    settle();

    struct Step {
        const char* name;
        std::function<void()> change;
        QStringList shown;
    };
    const Step steps[] = {
        {"created", [&] { put("new.txt", 1, 0); }, {"new.txt", "old.txt"}},
        {"renamed", [&] { ASSERT_TRUE(fs().move(path("old.txt"), path("renamed.txt"))); },
         {"new.txt", "renamed.txt"}},
        {"removed", [&] { ASSERT_TRUE(fs().remove(path("new.txt"))); }, {"renamed.txt"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        sim.exec().advance(1s);  // each change its own burst
        s.change();
        watcher().touch(folder());
        settle();
        EXPECT_EQ(namesOf(model->displayItems()), s.shown);
    }
    // The relisted items are the level's items now: a later resort keeps them.
    model->selectSortOrder(O::name);
    EXPECT_EQ(namesOf(model->displayItems()), QStringList{"renamed.txt"});
}

TEST_F(FolderListFixture, AnOpenSubfolderIsFollowedAndTheWatchMovesWithTheLevel) {
    makeFolder("Sub");
    auto model = makePinned(true);
    model->viewShown();
    EXPECT_EQ(watcher().activeWatches(folder()), 1);
    model->navigateInto(path("Sub"), "Sub");
    settle();
    EXPECT_EQ(watcher().activeWatches(folder()), 0);
    EXPECT_EQ(watcher().activeWatches(path("Sub")), 1);

    put("Sub/inside.txt");
    watcher().touch(path("Sub/inside.txt"));
    settle();
    EXPECT_EQ(namesOf(model->displayItems()), QStringList{"inside.txt"});

    model->navigateBack();
    settle();
    EXPECT_EQ(watcher().activeWatches(path("Sub")), 0);
    EXPECT_EQ(watcher().activeWatches(folder()), 1);
    model->viewHidden();
    settle();
    EXPECT_EQ(watcher().activeWatches(), 0);
}

TEST_F(FolderListFixture, AFolderThatBecomesUnreadableOrVanishesShowsItsStateNotEmptiness) {
    put("a.txt");
    auto model = makePinned(true);
    model->viewShown();
    settle();

    sim.faults().on("fs.list").where({{"path", folder()}}).fail();
    watcher().touch(folder());
    settle();
    EXPECT_TRUE(model->displayItems().isEmpty());
    EXPECT_EQ(model->currentAccessState(), FolderAccessState::permissionDenied);
}

TEST_F(FolderListFixture, APinnedFolderDeletedWhileOpenShowsItIsMissing) {
    put("a.txt");
    auto model = makePinned(true);
    model->viewShown();
    settle();
    ASSERT_TRUE(fs().remove(path("a.txt")));
    ASSERT_TRUE(fs().remove(folder()));
    watcher().touch(folder());
    settle();
    EXPECT_TRUE(model->displayItems().isEmpty());
    EXPECT_EQ(model->currentAccessState(), FolderAccessState::missing);
}

TEST_F(FolderListFixture, AChangeShowsAtOnceAndABurstAfterItIsListedOnceMoreAtTheWindowsEnd) {
    auto model = makePinned(true);
    model->viewShown();
    int updates = 0;
    QObject::connect(model.get(), &FolderFanOutModel::displayItemsChanged, [&] { ++updates; });
    const auto create = [&](int i) {
        put(QStringLiteral("f%1.txt").arg(i, 2, 10, QChar('0')), 1, 20 - i);
        watcher().touch(folder());
        settle();
    };
    create(0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(model->displayItems().size(), 1);
    for (int i = 1; i < 20; ++i) create(i);
    EXPECT_EQ(updates, 1);
    sim.exec().advance(100ms);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(model->displayItems().size(), 20);
    EXPECT_EQ(model->displayItems().first().displayName(), "f19.txt");
    // Quiet since: the next change shows at once again.
    sim.exec().advance(1s);
    create(20);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(model->displayItems().size(), 21);
}

}  // namespace
}  // namespace varomint::test
