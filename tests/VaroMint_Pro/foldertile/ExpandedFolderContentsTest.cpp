#include "FolderTileFixture.h"

#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/folders/tile/ExpandedFolderContentsRow.h"
#include "VaroMint_Pro/folders/tile/MagnificationAwareCardBackground.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/folders/tile/PinnedItemTileContent.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/sim/Journal.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

using namespace foldertile_test;
using namespace varomint;

namespace {

DockItem folderItem(const QString& path) { return DockItem::Folder{path, QFileInfo(path).fileName(), {}}; }
DockItem fileItem(const QString& path) { return DockItem::File{path, QFileInfo(path).fileName(), {}}; }

QList<DockItem> files(int count) {
    QList<DockItem> out;
    for (int i = 0; i < count; ++i) out << fileItem(QStringLiteral("/f/%1.txt").arg(i));
    return out;
}

TEST(ExpandedFolderContentsRules, TheSlotWantsOnePlaceForEachInlineItemUpToThree) {
    struct Case {
        const char* what;
        bool expand;
        DockItem item;
        std::optional<QList<DockItem>> contents;
        int span;
    };
    const Case cases[] = {
        {"setting off", false, folderItem("/f"), files(5), 1},
        {"a file is never expanded", true, fileItem("/f/x.txt"), files(5), 1},
        {"not scanned yet", true, folderItem("/f"), std::nullopt, 1},
        {"an empty folder keeps its tile", true, folderItem("/f"), QList<DockItem>{}, 1},
        {"one item", true, folderItem("/f"), files(1), 1},
        {"two items", true, folderItem("/f"), files(2), 2},
        {"five items show three", true, folderItem("/f"), files(5), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PinnedItemTileContent::span(c.expand, c.item.is<DockItem::Folder>(), c.contents), c.span);
    }
    QStringList shown;
    for (const DockItem& item : ExpandedFolderContentsRow::shownItems(files(5))) shown << item.displayName();
    EXPECT_EQ(shown, (QStringList{"0.txt", "1.txt", "2.txt"}));
}

TEST(ExpandedFolderContentsRules, ItemTilesTakeTheFolderTilesValuesAndTheirOwnIds) {
    ExpandedFolderContentsRow::Fields row;
    row.panelID = "folder:/f-4";
    PinnedItemTileFields& t = row.tile;
    t.appearance.iconSize = 56;
    t.appearance.adornmentTextSize = 13;
    t.appearance.dockPosition = DockPosition::left;
    t.appearance.indicatorStyle = RunningAppIndicatorStyle::dot;
    t.appearance.enableMagnification = true;
    t.appearance.magnificationScale = 1.9;
    t.iconInsetPadding = 7;
    t.hoverActivateDelay = 0.8;
    t.longPressDelay = 0.45;
    t.instantHoverWhenPanelOpen = true;
    t.enhancedRunningIndicators = false;
    t.showSingleWindowDot = true;
    t.hoverToActivate = true;
    int longPresses = 0;
    row.onLongPress = [&longPresses] { ++longPresses; };
    const DockItem child = fileItem("/f/report.pdf");

    const UtilityDockIcon::Fields f = ExpandedFolderContentsRow::itemFields(row, child);
    EXPECT_EQ(f.id, "folder:/f-4-exp-" + child.id());
    EXPECT_EQ(f.name, "report.pdf");
    EXPECT_EQ(f.state, DockIconState::idle);
    EXPECT_TRUE(f.insetIcon);
    EXPECT_FALSE(f.clipIcon);
    EXPECT_FALSE(f.hoverToActivate);  // only the folder tile activates on hover
    EXPECT_FALSE(f.isDraggable);
    EXPECT_EQ(f.appearance.iconSize, 56);
    EXPECT_EQ(f.appearance.adornmentTextSize, 13);
    EXPECT_EQ(f.appearance.dockPosition, DockPosition::left);
    EXPECT_EQ(f.appearance.indicatorStyle, RunningAppIndicatorStyle::dot);
    EXPECT_TRUE(f.appearance.enableMagnification);
    EXPECT_DOUBLE_EQ(f.appearance.magnificationScale, 1.9);
    EXPECT_EQ(f.iconInsetPadding, 0);
    EXPECT_DOUBLE_EQ(f.iconScale, 1);  // no custom icon
    EXPECT_DOUBLE_EQ(f.hoverActivateDelay, 0.8);
    EXPECT_DOUBLE_EQ(f.longPressDelay, 0.45);
    EXPECT_EQ(f.hoverCommitDelay, 0);
    EXPECT_TRUE(f.instantHoverWhenPanelOpen);
    EXPECT_FALSE(f.enhancedRunningIndicators);
    EXPECT_TRUE(f.showSingleWindowDot);
    EXPECT_TRUE(f.collapseLabelWhenMagnified);
    EXPECT_TRUE(f.cardTintColors.isEmpty());
    EXPECT_FALSE(f.onHoverActivated);
    ASSERT_TRUE(f.onLongPress);
    f.onLongPress();
    EXPECT_EQ(longPresses, 1);
}

TEST(ExpandedFolderContentsRules, ItemsStandTwoPointsApartCentredAlongTheDock) {
    struct Case {
        DockPosition position;
        QSizeF size;
        qsizetype count;
        QList<QRectF> frames;
    };
    const Case cases[] = {
        {DockPosition::bottom, {148, 48}, 3, {{0, 0, 48, 48}, {50, 0, 48, 48}, {100, 0, 48, 48}}},
        {DockPosition::bottom, {148, 48}, 2, {{25, 0, 48, 48}, {75, 0, 48, 48}}},
        {DockPosition::left, {48, 98}, 2, {{0, 0, 48, 48}, {0, 50, 48, 48}}},
        {DockPosition::right, {60, 98}, 2, {{6, 0, 48, 48}, {6, 50, 48, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        EXPECT_EQ(ExpandedFolderContentsRow::itemFrames(c.size, c.count, 48, c.position), c.frames);
    }
    EXPECT_EQ(ExpandedFolderContentsRow::length(3, 48), 148);
}

TEST(ExpandedFolderContentsRules, TheCardStepsAsideWhileMagnifyingOrWhileAPanelShows) {
    struct Case {
        bool magnifying, panel;
        double opacity;
    };
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.magnifying << c.panel);
        EXPECT_EQ(MagnificationAwareCardBackground::targetOpacity(c.magnifying, c.panel), c.opacity);
    }
}

// A folder slot that may show its items inline, over a folder of the simulated home.
class ExpandedFolderSlotTest : public ::testing::Test, public paneltest::PanelFixture {
protected:
    ExpandedFolderSlotTest() : monitor(sim.platform().folderWatcher()) {
        dockWindow.setGeometry(0, 0, 1400, 60);
        frames.setWindow(&dockWindow, screen);
        folder = sim.platform().locations().home() + "/Inbox";
        QDir().mkpath(folder);
    }
    ~ExpandedFolderSlotTest() override {
        coordinator.hide(false, true);
        settle();
        slot.reset();
    }

    // A file modified `age` minutes ago.
    void write(const QString& name, int age) {
        QFile file(folder + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * age), QFileDevice::FileModificationTime);
    }

    PinnedItemTileContent* make(bool expand = true) {
        PinnedItemIcon::Fields f;
        f.item = folderItem(folder);
        f.icon = DockItemIconPresentation::forItem(f.item, DockItemIconMetrics::current());
        f.pinnedIndex = 1;
        f.appearance.iconSize = 48;
        f.enableFolderFanOut = true;
        f.expandFolderContents = expand;
        f.instantHoverWhenPanelOpen = true;
        f.cardBackgroundOpacity = 0.5;
        f.expansionController = &expansion;
        PinnedItemIcon::Services services{
            .defaults = Defaults::standard(),
            .folderWatch =
                [this](const QString& path, std::function<void()> changed) {
                    return std::make_unique<PinnedFolderWatch>(
                        PinnedFolderWatch::Services{.executor = sim.platform().executor(),
                                                    .files = sim.platform().fileSystem(),
                                                    .bundles = sim.platform().bundles(),
                                                    .monitor = monitor},
                        path, std::move(changed));
                },
            .monitor = &monitor,
            .panels = &coordinator,
            .frameRegistry = &frames,
            .panelScreen = screen,
            .actions = AppTileActionsPanel::Services{.panels = &coordinator}};
        DockIcon* tile = PinnedItemIcon::create(std::move(f), std::move(services));
        auto* controller = tile->findChild<PinnedItemIcon*>();
        slot = std::make_unique<PinnedItemTileContent>(
            *controller, *tile, ExpandedFolderContentsRow::Services{.panels = &coordinator},
            PinnedItemTileContent::Look{.cardCornerRadiusExtra = 3},
            [this](int span) { spans << span; });
        slot->resize(48, 48);
        return slot.get();
    }
    void touch(const QString& path) {
        static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(path);
    }
    QStringList opened() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("workspace.openURL")))
            out << QUrl(entry.fields.value("url").toString().value_or(QString())).toLocalFile();
        return out;
    }
    void pass(platform::Duration d = 150ms) {
        settle();
        sim.exec().advance(d);
        settle();
    }
    QStringList names() const {
        QStringList out;
        if (slot && slot->row())
            for (DockIcon* icon : slot->row()->itemTiles()) out << icon->inputs().name;
        return out;
    }

    DirectoryMonitor monitor;
    QString folder;
    DockExpansionController expansion;
    QWidget dockWindow;
    DockFrameRegistry frames{coordinator};
    std::unique_ptr<PinnedItemTileContent> slot;
    QList<int> spans;
};

TEST_F(ExpandedFolderSlotTest, FiveItemsShowTheThreeNewestInlineOverTheFoldersCard) {
    const char* names[] = {"e.txt", "a.txt", "d.txt", "b.txt", "c.txt"};  // oldest last
    for (int age = 0; age < 5; ++age) write(QLatin1String(names[age]), age * 10);
    PinnedItemTileContent* s = make();
    EXPECT_FALSE(s->isExpanded());  // nothing listed yet: the folder tile
    EXPECT_TRUE(s->folderTile().isVisibleTo(s));
    pass();
    ASSERT_TRUE(s->isExpanded());
    EXPECT_EQ(spans, QList<int>{3});
    EXPECT_EQ(this->names(), (QStringList{"e.txt", "a.txt", "d.txt"}));
    EXPECT_FALSE(s->folderTile().isVisibleTo(s));
    const QString panel = s->controller().panelID();
    const QList<DockIcon*> items = s->row()->itemTiles();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->inputs().id, PinnedItemIcon::expandedItemID(panel, fileItem(folder + "/e.txt")));
    EXPECT_TRUE(items[0]->inputs().instantHoverWhenPanelOpen);
    const MagnificationAwareCardBackground& card = s->row()->card();
    EXPECT_EQ(card.fields().state, DockCardState::running);
    EXPECT_DOUBLE_EQ(card.fields().cornerRadius, 48 * 0.18 + 3);
    EXPECT_DOUBLE_EQ(card.fields().opacityScale, 0.5);
    EXPECT_FALSE(card.fields().isHovered);

    // The pointer anywhere on the slot hovers the card and keeps the folder's panel open.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(s, &enter);
    EXPECT_TRUE(card.fields().isHovered);
    EXPECT_TRUE(s->controller().isHovered());
    pointer::leave(*s);
    EXPECT_FALSE(card.fields().isHovered);
    EXPECT_FALSE(s->controller().isHovered());
}

TEST_F(ExpandedFolderSlotTest, AnItemOpensOnAClickAndItsLongPressTogglesTheFoldersPanel) {
    for (int age = 0; age < 2; ++age) write(QStringLiteral("%1.txt").arg(age), age);
    PinnedItemTileContent* s = make();
    pass();
    ASSERT_TRUE(s->isExpanded());
    DockIcon* second = s->row()->itemTiles().value(1);
    ASSERT_TRUE(second);
    second->inputs().onTap();
    EXPECT_EQ(opened(), QStringList{folder + "/1.txt"});

    // The panel anchors at the whole slot.
    frames.setFrame(PinnedItemIcon::anchorKey(s->controller().panelID()), {700, 10, 98, 48});
    EXPECT_EQ(s->row()->card().fadeOpacity(), 1);
    second->inputs().onLongPress();
    pass();
    EXPECT_EQ(coordinator.currentlyDisplayedID(), s->controller().panelID());
    pass(300ms);
    EXPECT_EQ(s->row()->card().fadeOpacity(), 0);  // the card steps aside for the panel
    second->inputs().onLongPress();
    pass(1s);
    EXPECT_EQ(coordinator.currentlyDisplayedID(), std::nullopt);
    EXPECT_EQ(opened().size(), 1);

    // A right click on an item shows the folder's actions, as on its tile.
    ASSERT_TRUE(second->inputs().onRightClick);
    second->inputs().onRightClick();
    pass();
    EXPECT_EQ(coordinator.currentlyDisplayedID(), s->controller().panelID() + "-actions");
}

TEST_F(ExpandedFolderSlotTest, TheRowFollowsTheFolderAndAnEmptiedFolderGetsItsTileBack) {
    write("old.txt", 30);
    PinnedItemTileContent* s = make();
    pass();
    EXPECT_FALSE(s->isExpanded());  // one item: its place is the tile's
    EXPECT_TRUE(spans.isEmpty());

    write("new.txt", 0);
    touch(folder + "/new.txt");
    pass(400ms);
    ASSERT_TRUE(s->isExpanded());
    EXPECT_EQ(names(), (QStringList{"new.txt", "old.txt"}));
    EXPECT_EQ(spans, QList<int>{2});

    QFile::remove(folder + "/new.txt");
    QFile::remove(folder + "/old.txt");
    touch(folder + "/old.txt");
    pass(400ms);
    EXPECT_FALSE(s->isExpanded());
    EXPECT_TRUE(s->folderTile().isVisibleTo(s));
    EXPECT_EQ(spans, (QList<int>{2, 1}));
}

TEST_F(ExpandedFolderSlotTest, InTheDockTheSlotsTilesStandBesideItAndGoWhereItGoes) {
    for (int age = 0; age < 2; ++age) write(QStringLiteral("%1.txt").arg(age), age);
    PinnedItemTileContent* s = make();
    QWidget row;  // what holds the dock's tiles
    row.resize(400, 200);
    s->setParent(&row);
    s->setGeometry(100, 60, 98, 48);
    s->show();
    row.show();
    pass();
    ASSERT_TRUE(s->isExpanded());
    const auto tiles = [&] {
        QList<QWidget*> out;
        for (DockIcon* icon : s->row()->itemTiles()) {
            QWidget* tile = icon;
            while (tile->parentWidget() && tile->parentWidget() != &row) tile = tile->parentWidget();
            out << tile;
        }
        return out;
    };
    // Beside the slot, not in it: only the row clips their growth and reflection.
    ASSERT_EQ(tiles().size(), 2);
    for (QWidget* tile : tiles()) {
        EXPECT_EQ(tile->parentWidget(), &row);
        EXPECT_FALSE(s->isAncestorOf(tile));
    }
    const QList<QRect> placed = {tiles()[0]->geometry(), tiles()[1]->geometry()};
    for (const QRect& frame : placed) EXPECT_TRUE(s->geometry().contains(frame.center()));  // where the slot is

    // The pointer on an item is on the slot: the card stays lit and the folder's panel open.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(tiles()[1], &enter);
    EXPECT_TRUE(s->row()->card().fields().isHovered);
    EXPECT_TRUE(s->controller().isHovered());
    pointer::leave(*tiles()[1]);
    EXPECT_FALSE(s->row()->card().fields().isHovered);
    EXPECT_FALSE(s->controller().isHovered());

    // They move with the slot, hide with it and go with it.
    s->move(160, 60);
    EXPECT_EQ(tiles()[0]->geometry(), placed[0].translated(60, 0));
    EXPECT_EQ(tiles()[1]->geometry(), placed[1].translated(60, 0));
    s->hide();
    for (QWidget* tile : tiles()) EXPECT_FALSE(tile->isVisible());
    s->show();
    for (QWidget* tile : tiles()) EXPECT_TRUE(tile->isVisible());
    const QList<QPointer<QWidget>> held = {tiles()[0], tiles()[1]};
    slot.reset();
    EXPECT_FALSE(held[0] || held[1]);
}

TEST_F(ExpandedFolderSlotTest, WithTheSettingOffTheFolderKeepsItsTile) {
    for (int age = 0; age < 4; ++age) write(QStringLiteral("%1.txt").arg(age), age);
    PinnedItemTileContent* s = make(false);
    pass();
    EXPECT_FALSE(s->isExpanded());
    EXPECT_TRUE(spans.isEmpty());
}

}  // namespace
