#include "DockProgramFixture.h"

#include "fixtures/WhenModalShown.h"

#include "Platform/core/Error.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/codec/Plist.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/filetray/FileDragOutcome.h"
#include "VaroMint_Pro/filetray/FileTrayDragOut.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/filetray/footer/FileTrayView.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansion.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include <chrono>

using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

namespace {

// The whole program with the footer zone open on the main display's dock.
class FileTrayProgramTest : public DockProgramTest {
protected:
    varomint::FileTrayView* tray() {
        varomint::DockContainerView* c = container(mainKey());
        return c ? c->window()->findChild<varomint::FileTrayView*>() : nullptr;
    }
    void openTier() {
        container(mainKey())->services().expansionController->expand();
        sim.exec().advance(1s);
        settle();
    }
    // The program quits and starts again, as a new process would.
    void restart() {
        sim.platform().application().terminate();
        delegate.reset();
        settle();
        launch();
    }
    QString userFile(const QString& name) {
        const QString path = sim.platform().locations().home() + QStringLiteral("/Desktop/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file the user keeps");
        return path;
    }
    static bool drop(QWidget& on, const QMimeData& mime) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&on, &enter);
        QDropEvent e(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&on, &e);
        return e.isAccepted();
    }
    QStringList trayNames() {
        QStringList out;
        if (varomint::FileTrayView* view = tray())
            for (varomint::FooterFileIconCore* tile : view->tiles()) out << tile->icon().inputs().name;
        return out;
    }
};

TEST_F(FileTrayProgramTest, FilesDroppedOnTheTrayAppearOpenSurviveARestartAndLeaveWhenDraggedOut) {
    set(K::fileTrayPersistItems(), true);
    launch();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view) << "the second tier shows the file tray";
    EXPECT_TRUE(view->isVisible());

    const QUrl report = QUrl::fromLocalFile(userFile(QStringLiteral("Report.pdf")));
    const QUrl notes = QUrl::fromLocalFile(userFile(QStringLiteral("Notes.txt")));
    QMimeData mime;
    mime.setUrls({report, notes});
    EXPECT_TRUE(drop(*view, mime));
    sim.exec().advance(500ms);
    settle();
    ASSERT_EQ(trayNames().size(), 2);
    EXPECT_TRUE(trayNames().contains(QStringLiteral("Report.pdf")));
    EXPECT_TRUE(trayNames().contains(QStringLiteral("Notes.txt")));

    // A click opens the file with its application.
    sim.journal().clear();
    varomint::FooterFileIconCore* first = view->tiles().first();
    const QUrl firstURL = first->fields().file.originalURL();
    first->icon().inputs().onTap();
    settle();
    const auto opened = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().fields.value(QStringLiteral("url")).toString(), firstURL.toString());

    restart();
    openTier();
    view = tray();
    ASSERT_TRUE(view);
    EXPECT_EQ(trayNames().size(), 2) << "the tray comes back from its Shelf";

    // Dragged away from the page, the item leaves the tray; the user's file stays.
    varomint::FooterFileIconCore* leaving = view->tiles().first();
    const varomint::FileItem item = leaving->fields().file;
    const std::unique_ptr<QMimeData> carried = view->startDrag(item);
    EXPECT_EQ(carried->urls(), QList<QUrl>{item.originalURL()});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view, &leave);
    sim.exec().advance(100ms);
    view->dragOut().dragEnded(item.id(), {Qt::CopyAction, false});
    settle();
    EXPECT_EQ(trayNames().size(), 1);
    EXPECT_FALSE(trayNames().contains(item.originalURL().fileName()));
    EXPECT_TRUE(QFileInfo::exists(item.originalURL().toLocalFile()));
}

// Dropped data lives only in the tray's copy; a drag of it out of the tray that nothing takes
// (the user pressed Escape) leaves it in the tray, copy and all.
TEST_F(FileTrayProgramTest, ADroppedImageDraggedOutAndTakenByNothingStaysInTheTray) {
    launch();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view && view->isVisible());
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QMimeData image;
    image.setImageData(picture);
    ASSERT_TRUE(drop(*view, image));
    sim.exec().advance(500ms);
    settle();
    ASSERT_EQ(view->tiles().size(), 1);
    const varomint::FileItem item = view->tiles().first()->fields().file;
    ASSERT_TRUE(fileTray().isInsideTrayStorage(item.originalURL())) << "the tray holds a copy";

    const std::unique_ptr<QMimeData> carried = view->startDrag(item);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view, &leave);
    sim.exec().advance(100ms);
    settle();
    view->dragOut().dragEnded(item.id(), {Qt::IgnoreAction, false});
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(trayNames(), QStringList{item.originalURL().fileName()});
    EXPECT_TRUE(QFileInfo::exists(item.originalURL().toLocalFile())) << "the only copy of the image is kept";
    savePicture(*view, QStringLiteral("tray-kept-after-escape"));
}

// A Shelf that holds a kept copy and a link to it comes back as the copy, which stays on disk.
TEST_F(FileTrayProgramTest, AKeptCopyWithALinkToItInTheShelfComesBackAndStays) {
    set(K::fileTrayPersistItems(), true);
    platform::FileSystem& fs = sim.platform().fileSystem();
    const QString shelf = varomint::TrayStorageFolders(sim.platform()).trayShelfDirectory().toLocalFile();
    ASSERT_TRUE(fs.createDirectory(shelf));
    const QString copy = shelf + QStringLiteral("/b.txt");
    ASSERT_TRUE(fs.createFile(copy, "kept copy"));
    ASSERT_TRUE(fs.createSymbolicLink(shelf + QStringLiteral("/a"), copy));
    launch();
    openTier();
    ASSERT_TRUE(tray());
    EXPECT_EQ(trayNames(), QStringList{QStringLiteral("b.txt")});
    EXPECT_EQ(fs.read(copy).value_or(""), "kept copy");

    restart();
    openTier();
    EXPECT_EQ(trayNames(), QStringList{QStringLiteral("b.txt")}) << "the copy is there at the next start too";
    EXPECT_EQ(fs.read(copy).value_or(""), "kept copy");
}

// A Shelf link to a file on a volume not mounted at start stays on disk, out of the tray, and
// its file joins the tray when the volume comes; beside it a kept link to a remote shell is
// neither shown nor deleted.
TEST_F(FileTrayProgramTest, AShelfLinkToAVolumeNotMountedYetShowsWhenTheVolumeComes) {
    set(K::fileTrayPersistItems(), true);
    platform::FileSystem& fs = sim.platform().fileSystem();
    const QString shelf = varomint::TrayStorageFolders(sim.platform()).trayShelfDirectory().toLocalFile();
    const QString volume = sim.sandbox() + QStringLiteral("/media/me/Backup");
    const QString photo = volume + QStringLiteral("/Holiday.jpg");
    ASSERT_TRUE(fs.createDirectory(shelf));
    ASSERT_TRUE(fs.createSymbolicLink(shelf + QStringLiteral("/Holiday.jpg"), photo));
    ASSERT_TRUE(fs.createSymbolicLink(shelf + QStringLiteral("/Report.pdf"), userFile(QStringLiteral("Report.pdf"))));
    ASSERT_TRUE(fs.writeAtomically(shelf + QStringLiteral("/server.webloc"),
                                   *platform::plist::writeXml(platform::ValueMap{{"URL", "ssh://server.example.com"}})));
    const QStringList entries{QStringLiteral("Holiday.jpg"), QStringLiteral("Report.pdf"), QStringLiteral("server.webloc")};
    launch();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view);
    EXPECT_EQ(trayNames(), QStringList{QStringLiteral("Report.pdf")});
    EXPECT_EQ(fs.list(shelf).value_or(QStringList()), entries);

    QDir().mkpath(volume);
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a photo on the backup disk");
    file.close();
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes());
    ASSERT_TRUE(volumes.mount({.root = volume, .device = QStringLiteral("/dev/sdb1"), .name = QStringLiteral("Backup")}));
    sim.exec().advance(500ms);
    settle();
    const QStringList shown = trayNames();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()),
              (QSet<QString>{QStringLiteral("Holiday.jpg"), QStringLiteral("Report.pdf")}));
    EXPECT_EQ(fs.list(shelf).value_or(QStringList()), entries);
    savePicture(*view, QStringLiteral("tray-after-volume-mounted"));

    restart();
    openTier();
    EXPECT_EQ(trayNames().size(), 2) << "both files come back at the next start";
    EXPECT_EQ(fs.list(shelf).value_or(QStringList()), entries);
}

// On a full disk the tray cannot be kept for the next start; the user is told so.
TEST_F(FileTrayProgramTest, ATrayTheDiskCannotKeepIsSaid) {
    set(K::fileTrayPersistItems(), true);
    launch();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view && view->isVisible());
    const platform::Error full{"NSCocoaErrorDomain", platform::kFileWriteOutOfSpace, "full"};
    sim.faults().on("fs.createSymbolicLink").fail(full);
    sim.faults().on("fs.writeAtomically").fail(full);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("Report.pdf"))), QUrl(QStringLiteral("https://example.com/page"))});
    EXPECT_TRUE(drop(*view, mime));
    sim.modal().showNextAlertOnScreen();
    QString said;
    WhenModalShown close([&](QWidget* box) {
        if (const auto* alert = qobject_cast<QMessageBox*>(box)) said = alert->text() + u'\n' + alert->informativeText();
        savePicture(*box, QStringLiteral("tray-not-kept"));
        box->close();
    });
    sim.exec().advance(500ms);
    settle();
    sim.faults().clear();
    EXPECT_EQ(trayNames().size(), 2) << "the items stay in the tray for now";
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 1) << "said once, not for every item";
    EXPECT_TRUE(said.startsWith(QStringLiteral("The Tray Could Not Be Kept\n"))) << qPrintable(said);
    EXPECT_TRUE(said.contains(QStringLiteral("will be gone when VaroMint Pro starts again"))) << qPrintable(said);
}

// An auto-hiding dock that showed its tray for a drag out hides once the drag has left it,
// though the window heard no leave while the drag held the pointer.
TEST_F(FileTrayProgramTest, AnAutoHidingDockHidesOnceADragOutOfItsTrayHasLeft) {
    set(K::enableAutoHide(), true);
    set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    QWidget* window = c->window();
    const double x = window->width() / 2.0;
    sim.input().moveTo(QPointF(x, 0.25));
    send(*c, QEvent::MouseMove, {x, window->height() - 0.25});
    sim.exec().advance(4s);
    settle();
    ASSERT_TRUE(c->autoHideState().isVisible());
    sim.input().moveTo(QPointF(x, 30));
    send(*c, QEvent::MouseMove, {x, window->height() - 30.0});
    settle();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view && view->isVisible());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("Report.pdf")))});
    ASSERT_TRUE(drop(*view, mime));
    sim.exec().advance(500ms);
    settle();
    ASSERT_EQ(view->tiles().size(), 1);
    ASSERT_TRUE(c->autoHideState().isVisible());

    const varomint::FileItem item = view->tiles().first()->fields().file;
    const std::unique_ptr<QMimeData> carried = view->startDrag(item);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, carried.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view, &enter);
    sim.input().moveTo(QPointF(700, 500));  // the drag carries the pointer far from the dock
    QDragLeaveEvent leave;
    QApplication::sendEvent(view, &leave);
    sim.exec().advance(2s);
    settle();
    EXPECT_FALSE(c->autoHideState().isVisible());
}

// A right click on a tray tile opens the item's actions in the shared panel, over the tile.
TEST_F(FileTrayProgramTest, ARightClickOnATrayTileOpensItsActions) {
    launch();
    openTier();
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view && view->isVisible());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("Report.pdf")))});
    ASSERT_TRUE(drop(*view, mime));
    sim.exec().advance(500ms);
    settle();
    ASSERT_EQ(view->tiles().size(), 1);
    varomint::DockIcon& tile = view->tiles().first()->icon();
    varomint::DockContainerView* c = container(mainKey());
    const QPointF at = tile.mapTo(tile.window(), QRectF(tile.rect()).center());
    send(*c, QEvent::MouseMove, at);
    sim.exec().advance(50ms);
    send(*c, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send(*c, QEvent::MouseButtonRelease, at, Qt::RightButton, {});
    sim.exec().advance(300ms);
    settle();
    varomint::PanelCoordinator& panel = panels();
    ASSERT_EQ(panel.currentlyDisplayedID(), view->tiles().first()->fields().iconId + QStringLiteral("-actions"));
    QStringList titles;
    for (auto* row : panel.window().findChildren<varomint::DrawerActionRow*>())
        if (row->isVisibleTo(&panel.window())) titles << row->options().title;
    EXPECT_TRUE(titles.contains(QStringLiteral("Open"))) << qPrintable(titles.join(u", "));
    EXPECT_TRUE(titles.contains(QStringLiteral("Remove from Tray"))) << qPrintable(titles.join(u", "));
    const std::optional<QRectF> anchor = c->frameRegistry().screenFrame(view->tiles().first()->fields().iconId);
    ASSERT_TRUE(anchor) << "the tile reports its frame";
    EXPECT_NEAR(panel.frame().center().x(), anchor->center().x(), 1.0) << "the panel stands over the tile";
    savePicture(panel.window(), QStringLiteral("tray-tile-actions"));
}

// With drops going to the file tray, a file dragged from another application to the closed
// dock (shown, or hidden at its edge) opens the dock's second tier on the tray, fully revealed.
class FileTrayDragOpenTest : public FileTrayProgramTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Dock, FileTrayDragOpenTest, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? std::string("AutoHidden") : std::string("Shown"); });

TEST_P(FileTrayDragOpenTest, AFileDraggedToTheClosedDockOpensTheTray) {
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::fileTray);
    set(K::enableFileTray(), true);
    set(K::enableAutoHide(), GetParam());
    set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->services().expansionController->state(), varomint::DockExpansionState::superExpanded);
    QWidget* window = c->window();
    sim.input().moveTo(QPointF(600, 500));
    sim.input().press();
    sim.input().dragTo(QPointF(window->width() / 2.0, 12));
    settle();
    ASSERT_TRUE(c->dragMonitor().isDragActive());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("Report.pdf")))});
    const QPoint nearEdge(window->width() / 2, window->height() - 12);
    QDragEnterEvent enter(nearEdge, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    QDragMoveEvent move(nearEdge, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &move);
    sim.exec().advance(2s);
    settle();
    EXPECT_TRUE(c->autoHideState().isVisible());
    EXPECT_EQ(c->services().expansionController->state(), varomint::DockExpansionState::superExpanded);
    auto* zone = window->findChild<varomint::FooterZoneExpansionView*>();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->expansion().revealProgress(), 1.0) << "the tray is fully revealed";
    varomint::FileTrayView* view = tray();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    savePicture(*window, GetParam() ? QStringLiteral("tray-opened-by-drag-hidden") : QStringLiteral("tray-opened-by-drag"));
    sim.input().release();
    settle();
}

}  // namespace
