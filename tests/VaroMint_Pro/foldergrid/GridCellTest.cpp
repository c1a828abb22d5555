#include "VaroMint_Pro/folders/grid/DockItemGridCellHover.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellPreview.h"
#include "VaroMint_Pro/folders/grid/DockItemGridCellView.h"
#include "VaroMint_Pro/folders/grid/HoverPreviewable.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/sim/SimThumbnailer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/DraggableFileUrl.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace varomint {
namespace {

using namespace std::chrono_literals;

class GridCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"report.pdf", "photo.png", "notes.txt", "clip.mp4", "song.mp3", "letter.docx",
                                 "budget.xlsx", "talk.pptx", "backup.zip", "source.tar.gz", "noextension"})
            ASSERT_TRUE(fs().createFile(path(name), "x"));
        ASSERT_TRUE(fs().createDirectory(path("Folder.png")));
    }
    platform::FileSystem& fs() { return sim.platform().fileSystem(); }
    QString path(const QString& name) const { return sim.sandbox() + u'/' + name; }
    DockItem file(const QString& name) const { return DockItem::File{path(name), name, std::nullopt}; }
    void previews(bool on) { ASSERT_TRUE(Defaults::standard().set(SettingsKeys::enableFolderHoverPreview(), on)); }
    QImage thumbnail() const {
        QImage image(520, 260, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    platform::test::SimScope sim;
};

TEST_F(GridCellTest, OnlyFilesOfTheListedContentTypesArePreviewable) {
    const struct {
        const char* name;
        bool previewable;
    } cases[] = {
        {"report.pdf", true},   {"photo.png", true},     {"notes.txt", true},   {"clip.mp4", true},
        {"song.mp3", true},     {"letter.docx", true},   {"budget.xlsx", true}, {"talk.pptx", true},
        {"backup.zip", false},  {"source.tar.gz", false}, {"noextension", false}, {"Folder.png", false},
        {"missing.pdf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isHoverPreviewable(QUrl::fromLocalFile(path(c.name))), c.previewable);
    }
    EXPECT_FALSE(isHoverPreviewable(QUrl("https://example.com/report.pdf")));
}

TEST_F(GridCellTest, Resting300MillisecondsOpensThePreviewThenTheThumbnailArrives) {
    previews(true);
    sim.thumbnailer().setThumbnail(path("report.pdf"), thumbnail());
    DockItemGridCellHover hover(file("report.pdf"), false);

    // Leaving after 0.2 s shows nothing and asks for no thumbnail.
    hover.handleHover(true);
    EXPECT_TRUE(hover.isHovered());
    sim.exec().advance(200ms);
    EXPECT_FALSE(hover.showPreview());
    hover.handleHover(false);
    sim.exec().advance(1s);
    EXPECT_FALSE(hover.showPreview());
    EXPECT_TRUE(sim.thumbnailer().requests().isEmpty());

    std::vector<std::pair<bool, bool>> states;  // shown, with thumbnail
    QObject::connect(&hover, &DockItemGridCellHover::changed, &hover,
                     [&] { states.emplace_back(hover.showPreview(), bool(hover.thumbnail())); });
    hover.handleHover(true);
    sim.exec().advance(299ms);
    EXPECT_FALSE(hover.showPreview());
    sim.exec().advance(1ms);
    sim.exec().runUntilIdle();
    // The progress indicator comes first, then the thumbnail.
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {true, true}}));
    ASSERT_TRUE(hover.thumbnail());
    EXPECT_EQ(hover.thumbnail()->size(), QSize(520, 260));
    const QList<platform::sim::SimThumbnailer::Request> requests = sim.thumbnailer().requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, path("report.pdf"));
    EXPECT_EQ(requests[0].size, QSizeF(260, 260));
    EXPECT_EQ(requests[0].scale, sim.screens().mainScreen()->backingScaleFactor);

    hover.handleHover(false);
    EXPECT_FALSE(hover.isHovered());
    EXPECT_FALSE(hover.showPreview());
    EXPECT_FALSE(hover.thumbnail());
}

TEST_F(GridCellTest, ThumbnailsThatFailOrArriveLateChangeNothing) {
    previews(true);
    sim.thumbnailer().setThumbnail(path("photo.png"), thumbnail());
    DockItemGridCellHover failing(file("report.pdf"), false);  // no thumbnail known: generation fails
    failing.handleHover(true);
    sim.exec().advance(300ms);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(failing.showPreview());
    EXPECT_FALSE(failing.thumbnail());

    DockItemGridCellHover late(file("photo.png"), false);
    late.handleHover(true);
    sim.exec().advance(300ms);
    ASSERT_TRUE(late.showPreview());
    late.handleHover(false);  // before the thumbnail was delivered
    sim.exec().runUntilIdle();
    EXPECT_FALSE(late.thumbnail());
    EXPECT_FALSE(late.showPreview());
}

TEST_F(GridCellTest, NoPreviewWhenTurnedOffForFoldersOrForOtherTypes) {
    struct Case {
        const char* what;
        bool setting;
        DockItem item;
        bool isFolder;
    };
    const Case cases[] = {
        {"setting off", false, file("report.pdf"), false},
        {"folder cell", true, DockItem::Folder{path("Folder.png"), "Folder.png", std::nullopt}, true},
        {"file item naming a directory", true, file("Folder.png"), true},
        {"archive", true, file("backup.zip"), false},
        {"link", true, DockItem::Url{"https://example.com/a.pdf", "a.pdf", std::nullopt, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        previews(c.setting);
        DockItemGridCellHover hover(c.item, c.isFolder);
        hover.handleHover(true);
        EXPECT_TRUE(hover.isHovered()) << "the highlight follows the pointer anyway";
        sim.exec().advance(1s);
        sim.exec().runUntilIdle();
        EXPECT_FALSE(hover.showPreview());
        hover.handleHover(false);
    }
    EXPECT_TRUE(sim.thumbnailer().requests().isEmpty());
}

TEST_F(GridCellTest, AnOwnersHoverCallbackTakesOverFromThePreview) {
    previews(true);
    std::vector<bool> seen;
    DockItemGridCellHover hover(file("report.pdf"), false, [&](bool in) { seen.push_back(in); });
    hover.handleHover(true);
    EXPECT_TRUE(hover.isHovered());
    sim.exec().advance(1s);
    EXPECT_FALSE(hover.showPreview());
    hover.handleHover(false);
    EXPECT_FALSE(hover.isHovered());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

struct CellFixture : GridCellTest {
    std::unique_ptr<DockItemGridCellView> cell(DockItemGridCellView::Fields fields) {
        return std::make_unique<DockItemGridCellView>(std::move(fields), DockItemGridEnvironment{std::nullopt, &panel, &pending});
    }
    void press(QWidget& w, Qt::MouseButton button) {
        const QPointF at(10, 10);
        pointer::click(w, at, button);
    }
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panel{screenMemory};
    PendingDraggedFile pending;
};

TEST_F(CellFixture, ClicksReachTheirCallbacksAndMenusAndDragsNeedAllTheirParts) {
    int actions = 0, rightClicks = 0;
    DockItemGridCellView::Fields full{file("report.pdf")};
    full.onAction = [&] { ++actions; };
    full.onRightClick = [&] { ++rightClicks; };
    full.contextMenuTitle = QStringLiteral("Remove from Group");
    full.onContextMenuAction = [] {};
    full.dragURL = QUrl::fromLocalFile(path("report.pdf"));
    auto rich = cell(full);
    press(*rich, Qt::LeftButton);
    press(*rich, Qt::RightButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(rightClicks, 1);

    struct Case {
        const char* what;
        bool title, action, drag;
        bool menu, draggable;
    };
    const Case cases[] = {
        {"nothing", false, false, false, false, false},
        {"title only", true, false, false, false, false},
        {"action only", false, true, false, false, false},
        {"both", true, true, false, true, false},
        {"drag", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DockItemGridCellView::Fields f{file("report.pdf")};
        if (c.title) f.contextMenuTitle = QStringLiteral("Remove");
        if (c.action) f.onContextMenuAction = [] {};
        if (c.drag) f.dragURL = QUrl::fromLocalFile(path("report.pdf"));
        auto view = cell(std::move(f));
        EXPECT_EQ(view->hasContextMenu(), c.menu);
        EXPECT_EQ(view->isDraggable(), c.draggable);
    }
}

TEST_F(CellFixture, ADragCarriesTheFileUrlAndIsNoClick) {
    int actions = 0, drags = 0;
    DockItemGridCellView::Fields f{file("report.pdf")};
    f.dragURL = QUrl::fromLocalFile(path("report.pdf"));
    f.onAction = [&] { ++actions; };
    f.onDragStarted = [&] { ++drags; };
    auto view = cell(f);
    ASSERT_NE(view->drag(), nullptr);

    const QPointF at(10, 10);
    pointer::press(*view, at);
    const std::unique_ptr<QMimeData> data = view->drag()->beginDrag();
    EXPECT_EQ(data->urls(), QList<QUrl>{*f.dragURL});
    EXPECT_EQ(drags, 1);
    EXPECT_TRUE(panel.isFileDragActive);
    EXPECT_EQ(pending.url(), f.dragURL);
    pointer::release(*view, at);
    EXPECT_EQ(actions, 0);
}

TEST_F(CellFixture, TheCellStacksIconAndNameAndCutsALongNameInItsMiddle) {
    DockItemGridCellView::Fields f{DockItem::File{path("a"), "Quarterly planning report final version two.pdf", std::nullopt}};
    f.showsRunningIndicator = true;
    auto view = cell(f);
    EXPECT_EQ(view->size(), QSize(64, 60));
    const QRectF icon = view->iconRect();
    EXPECT_EQ(icon.size(), QSizeF(40, 40));
    EXPECT_DOUBLE_EQ(icon.center().x(), 32);
    // Icon, 4 pt, name: centred as one stack.
    EXPECT_DOUBLE_EQ(view->nameRect().top(), icon.bottom() + 4);
    EXPECT_NEAR(icon.top(), 60 - view->nameRect().bottom(), 0.01);
    EXPECT_EQ(view->runningDotRect(), QRectF(30, icon.bottom(), 4, 4));
    EXPECT_EQ(view->nameRect().width(), 60);

    const QString shown = view->shownName();
    EXPECT_TRUE(shown.startsWith(u"Qu")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"pdf")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
}

TEST_F(CellFixture, TheHoverPreviewOpensBesideTheCellAndClosesWhenThePointerLeaves) {
    previews(true);
    sim.thumbnailer().setThumbnail(path("photo.png"), thumbnail());
    auto view = cell({file("photo.png")});
    view->move(100, 100);
    view->show();
    pointer::enter(*view, QPointF(5, 5));
    EXPECT_EQ(view->previewPopover(), nullptr);
    sim.exec().advance(300ms);
    ASSERT_NE(view->previewPopover(), nullptr);
    EXPECT_TRUE(view->previewPopover()->isVisible());
    EXPECT_GT(view->previewPopover()->x(), view->mapToGlobal(QPoint(view->width(), 0)).x());
    sim.exec().runUntilIdle();
    auto* preview = qobject_cast<DockItemGridCellPreview*>(view->previewPopover());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->thumbnail());
    // The thumbnail fades in over the progress indicator in 0.15 s.
    EXPECT_EQ(preview->thumbnailOpacity(), 0);
    sim.exec().advance(75ms);
    EXPECT_GT(preview->thumbnailOpacity(), 0);
    EXPECT_LT(preview->thumbnailOpacity(), 1);
    sim.exec().advance(100ms);
    EXPECT_EQ(preview->thumbnailOpacity(), 1);
    EXPECT_EQ(DockItemGridCellPreview::fittedRect(QSizeF(520, 260), 260), QRectF(0, 65, 260, 130));

    // It goes with the cell when the panel hides, and comes back with it.
    view->hide();
    EXPECT_FALSE(view->previewPopover()->isVisible());
    view->show();
    EXPECT_TRUE(view->previewPopover()->isVisible());

    pointer::leave(*view);
    EXPECT_FALSE(view->previewPopover()->isVisible());
}

TEST(GridCellPreviewTest, ThePreviewStandsOnTheCellsTrailingSideUnlessTheScreenEndsThere) {
    const QRect screen(0, 0, 1000, 800);
    const QSize size(276, 276);
    const struct {
        QRect cell;
        QPoint origin;
    } cases[] = {
        {{100, 300, 64, 60}, {100 + 64 + 6, 330 - 138}},
        {{900, 300, 64, 60}, {900 - 6 - 276, 330 - 138}},  // flipped to the leading side
        {{100, 20, 64, 60}, {170, 0}},                       // kept on the screen vertically
        {{100, 760, 64, 60}, {170, 800 - 276}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.x());
        EXPECT_EQ(DockItemGridCellPreview::originBeside(c.cell, size, screen), c.origin);
    }
    EXPECT_EQ(DockItemGridCellPreview::originBeside({900, 300, 64, 60}, size, QRect()), QPoint(970, 192));
}

}  // namespace
}  // namespace varomint
