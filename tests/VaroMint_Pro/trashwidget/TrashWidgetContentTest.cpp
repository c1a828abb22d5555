// The trash widget's tile: its image follows the trash, drops go to the trash or eject their
// volume, tray items leave the tray, and its button empties the trash.

#include "tests/VaroMint_Pro/filetraywidgets/WidgetsFixture.h"

#include "Platform/files/NativePath.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/Trash.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashStatusMonitor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetContent.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace varomint;

class TrashWidgetContentTest : public WidgetsFixture {
protected:
    TrashWidgetContentTest() {
        EXPECT_TRUE(QDir().mkpath(trash().homeTrash() + QStringLiteral("/files")));
        monitor.start();
        settle();
    }
    platform::Trash& trash() { return sim.platform().trash(); }
    platform::sim::SimVolumes& volumes() { return dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes()); }
    qint64 trashed() { return trash().itemCount(trash().homeTrash()); }

    std::unique_ptr<TrashWidgetContent> tile(QSizeF size, bool isVertical = false, TrashSettings paths = {}) {
        return std::make_unique<TrashWidgetContent>(TrashWidgetContent::Fields{.size = size,
                                                                               .isVertical = isVertical,
                                                                               .fileTrayState = state.get(),
                                                                               .trashMonitor = &monitor,
                                                                               .expansionController = expansion.get(),
                                                                               .magnificationCoordinator = &magnification,
                                                                               .emptyIconPath = paths.emptyIconPath,
                                                                               .fullIconPath = paths.fullIconPath});
    }
    // A file trashed by another program: the monitor hears of it through its watch.
    void trashFromOutside(const QString& name) {
        const auto moved = trash().moveToTrash(platform::nativePath(file(name).toLocalFile()));
        ASSERT_TRUE(moved.has_value());
        dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(QFile::decodeName(*moved));
        sim.exec().advance(300ms);
        settle();
    }
    platform::Volume mountedUsb() {
        const platform::Volume usb{.root = sim.sandbox() + QStringLiteral("/media/USB"), .device = "/dev/sdb1", .name = "USB"};
        EXPECT_TRUE(volumes().mount(usb));
        return usb;
    }
    QImage systemImage(bool full) {
        return sim.platform().workspace().namedImage(full ? QStringLiteral("NSTrashFull") : QStringLiteral("NSTrashEmpty"));
    }
    // An image file of the user's, the size of a custom icon.
    QString imageFile(const QString& name, QColor color) {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = sim.platform().locations().home() + u'/' + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    DirectoryMonitor directory{sim.platform().folderWatcher()};
    TrashStatusMonitor monitor{sim.platform(), directory};
};

TEST_F(TrashWidgetContentTest, TheSystemImageFollowsTheTrashAndACustomImageOnlyItsOwnState) {
    const QString full = imageFile(QStringLiteral("full.png"), Qt::red);
    const auto plain = tile({50, 50});
    const auto custom = tile({50, 50}, false, {.emptyIconPath = std::nullopt, .fullIconPath = full});
    EXPECT_EQ(plain->icon().presentation.content.image, systemImage(false));
    EXPECT_EQ(plain->icon().mode, DockItemIcon::CustomIconRenderMode::dockSlot);
    EXPECT_FALSE(custom->icon().presentation.hasConfiguredCustomIcon) << "no empty image of the user's";

    trashFromOutside(QStringLiteral("a.txt"));
    ASSERT_TRUE(monitor.hasItems());
    EXPECT_EQ(plain->icon().presentation.content.image, systemImage(true));
    EXPECT_NE(systemImage(true), systemImage(false));
    const TrashWidgetIcon shown = custom->icon();
    EXPECT_TRUE(shown.presentation.hasConfiguredCustomIcon);
    EXPECT_EQ(shown.presentation.customIconPath, full);
    EXPECT_EQ(shown.presentation.content.image, CustomIconManager::loadImage(full));
    EXPECT_EQ(shown.mode, DockItemIcon::CustomIconRenderMode::thumbnail);
    EXPECT_DOUBLE_EQ(shown.presentation.customIconInsetPadding, 4);
    EXPECT_DOUBLE_EQ(shown.presentation.customIconBaseSize, 48);

    // A path that is empty or names no image falls back to the system's image.
    for (const QString& broken : {QString(), sim.platform().locations().home() + QStringLiteral("/gone.png")}) {
        const auto fallback = tile({50, 50}, false, {.fullIconPath = broken});
        EXPECT_FALSE(fallback->icon().presentation.hasConfiguredCustomIcon) << broken.toStdString();
        EXPECT_EQ(fallback->icon().presentation.content.image, systemImage(true));
    }
}

TEST_F(TrashWidgetContentTest, FilesAndAVolumeDroppedTogetherGoToTheTrashAndTheVolumeIsEjected) {
    const auto widget = tile({60, 50});
    const platform::Volume usb = mountedUsb();
    const QUrl a = file(QStringLiteral("a.txt")), b = file(QStringLiteral("b.txt"));
    const auto mime = urlDrag({a, QUrl::fromLocalFile(usb.root), b});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(widget->isDropTargeted());
    EXPECT_TRUE(widget->isDraggingVolume());
    EXPECT_TRUE(magnification.isPaused());
    EXPECT_TRUE(drop(*widget, *mime));
    settle();
    EXPECT_FALSE(widget->isDropTargeted());
    EXPECT_FALSE(widget->isDraggingVolume());
    EXPECT_FALSE(magnification.isPaused());
    EXPECT_FALSE(QFileInfo::exists(a.toLocalFile()));
    EXPECT_FALSE(QFileInfo::exists(b.toLocalFile()));
    EXPECT_EQ(trashed(), 2);
    EXPECT_FALSE(volumes().mountedVolumes().contains(usb));
    EXPECT_TRUE(QFileInfo::exists(usb.root)) << "nothing of the volume goes to the trash";
    sim.exec().advance(500ms);
    settle();
    EXPECT_TRUE(monitor.hasItems());
}

TEST_F(TrashWidgetContentTest, ADragOfFilesBrightensTheIconWithoutTheEjectBadgeAndLeavingCollapsesTheDock) {
    const auto widget = tile({60, 50});
    const QUrl kept = file(QStringLiteral("a.txt"));
    const auto mime = urlDrag({kept});
    expansion->setState(DockExpansionState::superExpanded);
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_FALSE(widget->isDraggingVolume());
    sim.exec().advance(200ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->brightness(), TrashWidgetContent::kTargetedBrightness);
    EXPECT_DOUBLE_EQ(widget->badgeProgress(), 0);
    leave(*widget);
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(widget->isDropTargeted());
    EXPECT_DOUBLE_EQ(widget->brightness(), 0);
    EXPECT_EQ(expansion->state(), DockExpansionState::expanded);
    EXPECT_TRUE(QFileInfo::exists(kept.toLocalFile())) << "a drag that leaves moves nothing";
}

TEST_F(TrashWidgetContentTest, AVolumeOverTheTileShowsTheEjectBadgeAndLetsThePlatformPropose) {
    const auto widget = tile({60, 50});
    const auto mime = urlDrag({QUrl::fromLocalFile(mountedUsb().root)});
    QDragEnterEvent over(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.get(), &over);
    ASSERT_TRUE(over.isAccepted());
    EXPECT_EQ(over.dropAction(), over.proposedAction()) << "no move is proposed for a volume";
    sim.exec().advance(250ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->badgeProgress(), 1);
    leave(*widget);
    sim.exec().advance(250ms);
    settle();
    EXPECT_FALSE(widget->isDraggingVolume());
    EXPECT_DOUBLE_EQ(widget->badgeProgress(), 0);

    const auto files = urlDrag({file(QStringLiteral("a.txt"))});
    QDragEnterEvent file(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.get(), &file);
    EXPECT_EQ(file.dropAction(), Qt::MoveAction);
}

TEST_F(TrashWidgetContentTest, TrayItemsLeaveTheTrayACopyIsDeletedAndTheUsersFileGoesToTheTrash) {
    const auto widget = tile({60, 50});
    const QUrl report = file(QStringLiteral("report.pdf"));
    const FileItem own(QUuid::createUuid(), report, QDateTime::currentDateTimeUtc(), sim.platform());
    storage->addFile(own);
    const std::optional<QUrl> drops = TrayStorageFolders(sim.platform()).temporaryDropsDirectory();
    ASSERT_TRUE(drops);
    ASSERT_TRUE(QDir().mkpath(drops->toLocalFile()));
    const QString copyPath = drops->toLocalFile() + QStringLiteral("/picture.png");
    ASSERT_TRUE(sim.platform().fileSystem().createFile(copyPath, "png"));
    const FileItem copy(QUuid::createUuid(), QUrl::fromLocalFile(copyPath), QDateTime::currentDateTimeUtc(), sim.platform());
    storage->addFile(copy);

    for (const FileItem& item : {own, copy}) {
        state->beginDrag(item.id());
        const auto mime = FileTrayItemDrag::mimeData(item);
        ASSERT_TRUE(enter(*widget, *mime));
        EXPECT_TRUE(drop(*widget, *mime));
        settle();
        EXPECT_FALSE(storage->item(item.id())) << "the item left the tray";
    }
    EXPECT_FALSE(QFileInfo::exists(report.toLocalFile()));
    EXPECT_FALSE(QFileInfo::exists(copyPath)) << "the tray's copy is deleted";
    EXPECT_EQ(trashed(), 1) << "only the user's own file is in the trash";
}

TEST_F(TrashWidgetContentTest, AFileOfTheTraysDropsFolderDroppedOnTheTileStaysOutOfTheTrash) {
    const auto widget = tile({60, 50});
    const std::optional<QUrl> drops = TrayStorageFolders(sim.platform()).temporaryDropsDirectory();
    ASSERT_TRUE(drops);
    ASSERT_TRUE(QDir().mkpath(drops->toLocalFile()));
    const QString kept = drops->toLocalFile() + QStringLiteral("/clip.txt");
    ASSERT_TRUE(sim.platform().fileSystem().createFile(kept, "x"));
    const auto mime = urlDrag({QUrl::fromLocalFile(kept)});
    ASSERT_TRUE(enter(*widget, *mime));
    EXPECT_TRUE(drop(*widget, *mime));
    settle();
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(trashed(), 0);
}

TEST_F(TrashWidgetContentTest, AChangeOfTheTrashWigglesTheIconForHalfASecondAndAnotherDoesNotProlongIt) {
    const auto widget = tile({60, 50});
    EXPECT_FALSE(widget->isWiggling()) << "not when first shown";
    ASSERT_TRUE(trash().moveToTrash(platform::nativePath(file(QStringLiteral("a.txt")).toLocalFile())).has_value());
    monitor.scheduleRefresh(0ms);
    settle();
    ASSERT_TRUE(monitor.hasItems());
    EXPECT_TRUE(widget->isWiggling());
    sim.exec().advance(450ms);
    settle();
    EXPECT_DOUBLE_EQ(widget->rotation(), TrashWidgetContent::kWiggleDegrees);
    ASSERT_TRUE(trash().empty(trash().homeTrash()).has_value());
    monitor.scheduleRefresh(0ms);
    settle();
    ASSERT_FALSE(monitor.hasItems());
    EXPECT_TRUE(widget->isWiggling());
    // The first change's reset ends it, 0.5 s after that change.
    sim.exec().advance(50ms);
    settle();
    EXPECT_FALSE(widget->isWiggling());
    sim.exec().advance(1s);
    settle();
    EXPECT_DOUBLE_EQ(widget->rotation(), 0);
}

TEST_F(TrashWidgetContentTest, TheEmptyButtonShowsWhileTheTrashHoldsItemsAndEmptiesIt) {
    const auto widget = tile({220, 50});
    EXPECT_FALSE(widget->emptyButton());
    trashFromOutside(QStringLiteral("a.txt"));
    ASSERT_TRUE(widget->emptyButton());
    EXPECT_TRUE(widget->emptyButton()->showsLabel());
    struct Case {
        const char* name;
        bool confirm;
        std::optional<int> answer;
        bool emptied;
    };
    for (const Case& c : {Case{"cancelled", true, 1001, false}, Case{"confirmed", true, 1000, true},
                          Case{"without asking", false, std::nullopt, true}}) {
        SCOPED_TRACE(c.name);
        if (!monitor.hasItems()) trashFromOutside(QStringLiteral("again.txt"));
        ASSERT_TRUE(widget->emptyButton());
        ASSERT_TRUE(Defaults::standard().set(SettingsKeys::confirmEmptyTrash(), c.confirm));
        if (c.answer) sim.modal().answer(*c.answer);
        sim.journal().clear();
        widget->emptyButton()->click();
        settle();
        EXPECT_EQ(sim.journal().entries(QStringLiteral("modal.alert")).size(), c.answer ? 1 : 0);
        EXPECT_EQ(trashed() == 0, c.emptied);
        // The monitor is asked to recount a second later; the button goes with the items.
        sim.exec().advance(1s);
        settle();
        EXPECT_EQ(!monitor.hasItems(), c.emptied);
        EXPECT_EQ(widget->emptyButton() == nullptr, c.emptied);
    }
}

TEST_F(TrashWidgetContentTest, WhereTheLabelDoesNotFitTheButtonShowsTheXmarkSymbol) {
    trashFromOutside(QStringLiteral("a.txt"));
    const auto wide = tile({220, 50});
    const auto narrow = tile({26, 90}, true);
    ASSERT_TRUE(wide->emptyButton());
    ASSERT_TRUE(narrow->emptyButton());
    EXPECT_TRUE(wide->emptyButton()->showsLabel());
    EXPECT_TRUE(narrow->emptyButton()->showsSymbol());
    EXPECT_LT(narrow->emptyButton()->sizeHint().width(), wide->emptyButton()->sizeHint().width());
}

}  // namespace
