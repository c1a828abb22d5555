#include "FolderTileFixture.h"

#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/folders/accordion/FolderAccordionFanOutView.h"
#include "VaroMint_Pro/folders/list/FolderFanOutModel.h"
#include "VaroMint_Pro/folders/list/FolderFanOutView.h"
#include "VaroMint_Pro/folders/tile/PinnedItemIcon.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include "Platform/sim/Journal.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QUrl>

#include <gtest/gtest.h>

using namespace foldertile_test;
using namespace varomint;

namespace {

DockItem folderItem(const QString& path) { return DockItem::Folder{path, QFileInfo(path).fileName(), {}}; }

TEST(PinnedItemIconNames, PanelAndAnchorIdsComeFromTheItemAndItsSlot) {
    const DockItem downloads = DockItem::Folder{"/Users/a/Downloads", "Downloads", {}};
    struct Case {
        std::optional<int> pinnedIndex;
        QString panel;
    };
    const Case cases[] = {{3, "folder:/Users/a/Downloads-3"},
                          {0, "folder:/Users/a/Downloads-0"},
                          {std::nullopt, "folder:/Users/a/Downloads-folder:/Users/a/Downloads"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel.toStdString());
        const QString panel = PinnedItemIcon::panelID(downloads, c.pinnedIndex);
        EXPECT_EQ(panel, c.panel);
        EXPECT_EQ(PinnedItemIcon::anchorKey(panel), c.panel + "-panelAnchor");
    }
    const DockItem child = DockItem::File{"/Users/a/Downloads/a.txt", "a.txt", {}};
    EXPECT_EQ(PinnedItemIcon::expandedItemID("folder:/Users/a/Downloads-3", child),
              "folder:/Users/a/Downloads-3-exp-" + child.id());
}

TEST(PinnedItemIconLook, InsetClipAndBadgesFollowTheItemsKind) {
    struct Case {
        const char* what;
        DockItem item;
        std::optional<QString> customIcon;
        FolderAccessState state;
        std::optional<QList<DockItem>> contents;
        bool inset, clip;
        std::optional<int> count;
    };
    const QList<DockItem> two{DockItem::File{"/f/a", "a", {}}, DockItem::File{"/f/b", "b", {}}};
    const DockItem folder = DockItem::Folder{"/f", "f", {}};
    const DockItem bundle = DockItem::File{"/Applications/Calculator.app", "Calculator", {}};
    const DockItem link = DockItem::Url{"https://example.com", "Example", {}, {}};
    const Case cases[] = {
        {"a scanned folder counts its items", folder, {}, FolderAccessState::accessible, two, true, false, 2},
        {"an empty folder counts 0", folder, {}, FolderAccessState::accessible, QList<DockItem>{}, true, false, 0},
        {"no count before the first scan", folder, {}, FolderAccessState::accessible, std::nullopt, true, false, {}},
        {"a missing folder keeps its last count", folder, {}, FolderAccessState::missing, two, true, false, 2},
        {"a refused folder shows no count", folder, {}, FolderAccessState::permissionDenied, two, true, false, {}},
        {"a file never counts", DockItem::File{"/f/a", "a", {}}, {}, FolderAccessState::accessible, two, true, false, {}},
        {"a link never counts", link, {}, FolderAccessState::accessible, two, true, false, {}},
        {"a bare application bundle is not inset", bundle, {}, FolderAccessState::accessible, {}, false, false, {}},
        {"with its own icon it is inset and clipped", bundle, "/icons/calc.png", FolderAccessState::accessible, {}, true,
         true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinnedItemIcon::Fields f;
        f.item = c.item;
        f.icon.customIconPath = c.customIcon;
        f.showsItemCountBadge = true;
        f.pinnedIndex = 1;
        const DockIconInputs in = PinnedItemIcon::inputs(f, false, c.state, c.contents);
        EXPECT_EQ(in.insetIcon, c.inset);
        EXPECT_EQ(in.clipIcon, c.clip);
        EXPECT_EQ(in.notificationCount, c.count);
        EXPECT_EQ(in.id, PinnedItemIcon::panelID(c.item, 1));
        EXPECT_EQ(in.name, c.item.displayName());
        EXPECT_FALSE(in.showNotificationBadge);
        EXPECT_FALSE(in.enableBounceAnimation);
    }
    PinnedItemIcon::Fields badgeOff;
    badgeOff.item = folder;
    EXPECT_EQ(PinnedItemIcon::inputs(badgeOff, false, FolderAccessState::accessible, two).notificationCount,
              std::nullopt);
    EXPECT_EQ(PinnedItemIcon::inputs(badgeOff, true, FolderAccessState::accessible, two).state, DockIconState::selected);
}

TEST(PinnedItemIconLook, OnlyTheAccordionClampsAcrossTheDock) {
    struct Case {
        FolderViewStyle style;
        DockPosition position;
        double inset;
    };
    const Case cases[] = {{FolderViewStyle::accordion, DockPosition::bottom, 180},
                          {FolderViewStyle::accordion, DockPosition::top, 180},
                          {FolderViewStyle::accordion, DockPosition::left, 36},
                          {FolderViewStyle::accordion, DockPosition::right, 36},
                          {FolderViewStyle::list, DockPosition::bottom, 0},
                          {FolderViewStyle::grid, DockPosition::left, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PinnedItemIcon::crossAxisClampInset(c.style, c.position), c.inset) << int(c.style) << int(c.position);
}

// A pinned tile in slot 2 of a dock window whose frames are registered, on the shared panel of
// the fixture, watching folders under the simulated home.
class PinnedItemIconTest : public ::testing::Test, public paneltest::PanelFixture {
protected:
    PinnedItemIconTest() : monitor(sim.platform().folderWatcher()) {
        dockWindow.setGeometry(0, 0, 1400, 60);
        frames.setWindow(&dockWindow, screen);
        downloads = sim.platform().locations().home() + "/Downloads";
        QDir().mkpath(downloads);
        for (const char* name : {"a.txt", "b.txt"}) {
            QFile file(downloads + u'/' + QLatin1String(name));
            file.open(QIODevice::WriteOnly);
        }
    }
    ~PinnedItemIconTest() override {
        coordinator.hide(false, true);
        settle();
        tile.reset();
    }

    PinnedItemIcon* make(DockItem item, bool withExpansion = true, bool registerFrame = true) {
        PinnedItemIcon::Fields f;
        f.item = std::move(item);
        f.icon = DockItemIconPresentation::forItem(f.item, DockItemIconMetrics::current());
        f.pinnedIndex = 2;
        f.enableFolderFanOut = true;
        f.folderClickShowsContents = true;
        f.showsItemCountBadge = true;
        f.dockSelectionState = &selection;
        if (withExpansion) f.expansionController = &expansion;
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
        tile.reset(PinnedItemIcon::create(std::move(f), std::move(services)));
        auto* icon = tile->findChild<PinnedItemIcon*>();
        const QString anchor = PinnedItemIcon::anchorKey(icon->panelID());
        if (registerFrame)
            frames.setFrame(anchor, {700, 10, 40, 40});
        else
            frames.removeFrames(anchor, {});
        return icon;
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
    template <typename T>
    T* shownContent() const {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = dynamic_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
    }
    std::optional<QString> shown() const { return coordinator.currentlyDisplayedID(); }

    DirectoryMonitor monitor;
    QString downloads;
    DockSelectionState selection;
    DockExpansionController expansion;
    QWidget dockWindow;
    DockFrameRegistry frames{coordinator};
    std::unique_ptr<DockIcon> tile;
};

TEST_F(PinnedItemIconTest, AFolderClickOpensItUntilItsFirstScanThenTogglesItsPanel) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    ASSERT_TRUE(icon);
    selection.toggleItem("x", folderItem("/x"));
    icon->handleTap();  // not scanned yet: opened in the file manager
    EXPECT_EQ(opened(), QStringList{downloads});
    EXPECT_TRUE(selection.selectedIds().isEmpty());
    EXPECT_FALSE(tile->inputs().onLongPress);

    pass();
    ASSERT_EQ(icon->folderContents().value_or(QList<DockItem>{}).size(), 2);
    EXPECT_EQ(tile->inputs().notificationCount, 2);
    EXPECT_TRUE(tile->inputs().onLongPress);
    icon->handleTap();
    pass();
    EXPECT_EQ(shown(), icon->panelID());
    auto* content = shownContent<FolderFanOutView>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->model().folderPath(), downloads);
    EXPECT_EQ(content->model().items().size(), 2);
    EXPECT_FALSE(shownContent<FolderAccordionFanOutView>());
    EXPECT_EQ(opened().size(), 1);

    icon->handleTap();  // a second click hides it
    pass(1s);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(PinnedItemIconTest, APerFolderStyleWinsOverTheGlobalOne) {
    Defaults::standard().set(SettingsKeys::folderViewStyle(), FolderViewStyle::grid);
    Defaults::standard().set(SettingsKeys::folderViewStyleOverrides(), SettingsKeys::FolderViewStyleMap{{downloads, FolderViewStyle::accordion}});
    PinnedItemIcon* icon = make(folderItem(downloads));
    pass();
    icon->toggleFolderPanel();
    pass();
    EXPECT_EQ(shown(), icon->panelID());
    auto* accordion = shownContent<FolderAccordionFanOutView>();
    ASSERT_TRUE(accordion);
    EXPECT_EQ(accordion->folderPath(), downloads);
    EXPECT_EQ(accordion->displayItems().size(), 2);
    EXPECT_FALSE(shownContent<FolderFanOutView>());
}

TEST_F(PinnedItemIconTest, WithoutAFrameOrAnExpansionControllerThePanelIsNotShown) {
    struct Case {
        const char* what;
        bool expansion, frame;
    };
    const Case cases[] = {{"no frame registered", true, false}, {"no expansion controller", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PinnedItemIcon* icon = make(folderItem(downloads), c.expansion, c.frame);
        pass();
        icon->showFolderPanel();
        pass();
        EXPECT_EQ(shown(), std::nullopt);
    }
}

// The right click shows the item's actions; while several items are selected with it, the
// selection's panel instead.
TEST_F(PinnedItemIconTest, TheRightClickShowsTheItemsActionsAndClearsASelectionWithoutIt) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    pass();
    selection.toggleItem("x", folderItem("/x"));
    tile->inputs().onRightClick();
    pass();
    EXPECT_EQ(shown(), icon->panelID() + "-actions");
    EXPECT_TRUE(selection.selectedIds().isEmpty());
    const PinnedItemActionsPanel panel = icon->actionsPanel({});
    EXPECT_EQ(panel.item, icon->fields().item);
    EXPECT_EQ(panel.folderContents->size(), 2);
}

TEST_F(PinnedItemIconTest, ASelectionHoldingTheItemAndOthersGetsTheBulkPanelAndStays) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    PinnedItemIcon::Fields f = icon->fields();
    f.profileId = "p";
    icon->setFields(f);
    pass();
    selection.toggleItem(icon->fields().item.id(), icon->fields().item);
    selection.toggleItem("x", folderItem("/x"));
    EXPECT_TRUE(icon->actionsPanelContent({}));
    EXPECT_EQ(selection.selectedIds().size(), 2);  // the item's own panel would clear it

    // Without a profile the item's own panel shows, and the selection goes.
    f.profileId.clear();
    icon->setFields(f);
    EXPECT_TRUE(icon->actionsPanelContent({}));
    EXPECT_TRUE(selection.selectedIds().isEmpty());
}

// A long press, or resting the pointer with hover activation, opens the panel; another closes it.
TEST_F(PinnedItemIconTest, TheLongPressTogglesTheFolderPanel) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    pass();
    ASSERT_TRUE(tile->inputs().onLongPress);
    tile->inputs().onLongPress();
    pass();
    EXPECT_EQ(shown(), icon->panelID());
    tile->inputs().onLongPress();
    pass(1s);
    EXPECT_EQ(shown(), std::nullopt);
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(PinnedItemIconTest, FilesAndLinksOpenAndNeverScan) {
    const QString file = downloads + "/a.txt";
    PinnedItemIcon* icon = make(DockItem::File{file, "a.txt", {}});
    pass();
    EXPECT_EQ(icon->folderContents(), std::nullopt);
    EXPECT_EQ(tile->inputs().notificationCount, std::nullopt);
    EXPECT_FALSE(tile->inputs().onLongPress);
    icon->handleTap();
    EXPECT_EQ(opened(), QStringList{file});
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(PinnedItemIconTest, WithFanOutOffAFolderOnlyOpens) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    pass();
    PinnedItemIcon::Fields f = icon->fields();
    f.enableFolderFanOut = false;
    icon->setFields(f);
    EXPECT_FALSE(tile->inputs().onLongPress);
    EXPECT_FALSE(icon->actionsPanel({}).onShowFolderContents);
    icon->handleTap();
    pass();
    EXPECT_EQ(shown(), std::nullopt);
    EXPECT_EQ(opened(), QStringList{downloads});
    f.enableFolderFanOut = true;
    icon->setFields(f);
    EXPECT_TRUE(icon->actionsPanel({}).onShowFolderContents);
}

TEST_F(PinnedItemIconTest, TheTileFollowsItsFolderOnDisk) {
    PinnedItemIcon* icon = make(folderItem(downloads));
    pass();
    ASSERT_EQ(tile->inputs().notificationCount, 2);
    QFile(downloads + "/c.txt").open(QIODevice::WriteOnly);
    static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(downloads + "/c.txt");
    pass(300ms);
    EXPECT_EQ(tile->inputs().notificationCount, 3);

    QDir(downloads).removeRecursively();
    static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(downloads);
    pass(300ms);
    EXPECT_EQ(icon->folderAccessState(), FolderAccessState::missing);
    EXPECT_EQ(tile->inputs().notificationCount, 3);  // the last count stays
}

}  // namespace

namespace {

// The mean lightness of the image's opaque pixels, weighted by their cover.
double lightness(const QImage& image) {
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += c.lightnessF() * c.alphaF();
            weight += c.alphaF();
        }
    return weight > 0 ? sum / weight : 0;
}

// An unreadable folder's tile is drawn darker and fainter than a readable one, with its badge;
// the pictures go to VAROMINT_TEST_PICTURES when it is set.
TEST_F(PinnedItemIconTest, AFolderThatCannotBeReadIsDrawnDimmedWithItsBadge) {
    struct Case {
        const char* name;
        QString path;
        FolderAccessState state;
    };
    const Case cases[] = {{"tile-folder", downloads, FolderAccessState::accessible},
                          {"tile-missing", sim.platform().locations().home() + "/Gone", FolderAccessState::missing}};
    QList<QImage> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedItemIcon* icon = make(folderItem(c.path));
        pass();
        ASSERT_EQ(icon->folderAccessState(), c.state);
        tile->resize(tile->sizeHint());
        // Drawn at four times the size, as a sharp display would.
        QImage picture(tile->size() * 4, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(4);
        picture.fill(Qt::transparent);
        tile->render(&picture);
        pictures << picture;
        const QString folder = varomint::test::pictureFolder();
        if (!folder.isEmpty()) {
            picture.save(folder + u'/' + QLatin1String(c.name) + ".png");
        }
    }
    ASSERT_EQ(pictures.size(), 2);
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    EXPECT_NE(pictures[0], pictures[1]);
    // The badge is the dark corner of the missing folder's tile.
    const QRect corner(pictures[1].width() * 2 / 3, pictures[1].height() * 2 / 3, pictures[1].width() / 3,
                       pictures[1].height() / 3);
    EXPECT_LT(lightness(pictures[1].copy(corner)), lightness(pictures[0].copy(corner)));
}

}  // namespace
