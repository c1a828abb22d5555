#include "DockProgramFixture.h"

#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/Trash.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/window/DockContainerServices.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/filetray/FileTrayItemDrag.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetContent.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"
#include "VaroMint_Pro/folders/FolderKeys.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The running program with a profile pinning Mail and a three-slot stack holding the trash
// widget, beside the dock-end trash stack the library keeps.
class TrashWidgetProgramTest : public DockProgramTest {
protected:
    TrashWidgetProgramTest() {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack;
            stack.id = QStringLiteral("wide-trash");
            stack.slotSize = varomint::WidgetStackSlotSize::triple;
            stack.widgetInstances.append({.id = QStringLiteral("trash-1"), .typeId = QStringLiteral("trash")});
            profiles.stackEdits().addWidgetStack(stack);
            profiles.setProfiles({profile("home", {app("com.apple.mail", "Mail"), varomint::DockItem::WidgetStackReference{stack.id}})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    void start() {
        QDir().mkpath(trash().homeTrash() + QStringLiteral("/files"));
        launch();
        sim.exec().advance(1s);
        settle();
    }
    // The images of the default trash stack's widget, which every trash tile shows.
    void setCustomImages(const varomint::TrashSettings& paths) {
        withProfiles([=, this](varomint::DockProfileManager& profiles) {
            varomint::WidgetStackConfig stack = profiles.defaultTrashWidgetStack();
            ASSERT_FALSE(stack.widgetInstances.isEmpty());
            for (varomint::WidgetInstance& instance : stack.widgetInstances)
                if (instance.typeId == u"trash") instance.builtInSettings = varomint::BuiltInWidgetSettings(paths);
            profiles.stackEdits().addWidgetStack(stack);
        });
    }

    varomint::WidgetStackView* stack(const QString& id) {
        varomint::DockContainerView* c = container(mainKey());
        if (!c) return nullptr;
        for (auto* view : c->findChildren<varomint::WidgetStackView*>())
            if (view->fields().stack.id == id && view->isVisible()) return view;
        return nullptr;
    }
    varomint::TrashWidgetContent* tile(const QString& stackId = QStringLiteral("wide-trash")) {
        varomint::WidgetStackView* view = stack(stackId);
        return view ? view->findChild<varomint::TrashWidgetContent*>() : nullptr;
    }

    platform::Trash& trash() { return sim.platform().trash(); }
    qint64 trashed() { return trash().itemCount(trash().homeTrash()); }
    QString userFile(const QString& name) {
        const QString path = sim.platform().locations().home() + QStringLiteral("/Desktop/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(sim.platform().fileSystem().createFile(path, "a file the user keeps"));
        return path;
    }
    QString image(const QString& name, QColor color) {
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(6, 6, 52, 52));
        p.end();
        const QString path = sim.platform().locations().home() + u'/' + name;
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    // Trashed by another program: the dock hears of it through its watch of the trash.
    void trashFromOutside(const QString& name) {
        const auto moved = trash().moveToTrash(platform::nativePath(userFile(name)));
        ASSERT_TRUE(moved.has_value());
        dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(QFile::decodeName(*moved));
        sim.exec().advance(1s);
        settle();
    }
    QImage systemImage(bool full) {
        return sim.platform().workspace().namedImage(QString(full ? platform::NSImageNameTrashFull : platform::NSImageNameTrashEmpty));
    }

    // A drag entering the dock's window over `widget`, as the window system hands it over.
    bool enterOver(QWidget& widget, const QMimeData& mime) {
        const QPoint at = widget.mapTo(widget.window(), widget.rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget.window()->windowHandle(), &enter);
        settle();
        return enter.isAccepted();
    }
    void leaveWindow(QWidget& widget) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(widget.window()->windowHandle(), &leave);
        sim.exec().advance(1s);
        settle();
    }
    // Entered and dropped there; whether the drop was taken.
    bool dropOn(QWidget& widget, const QMimeData& mime) {
        enterOver(widget, mime);
        const QPoint at = widget.mapTo(widget.window(), widget.rect().center());
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget.window()->windowHandle(), &drop);
        sim.exec().advance(1s);
        settle();
        return drop.isAccepted();
    }
    void clickThroughWindow(QWidget& widget, QPoint local) {
        varomint::DockContainerView& c = *container(mainKey());
        const QPointF at = widget.mapTo(c.window(), local);
        send(c, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(c, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        sim.exec().advance(1s);
        settle();
    }
};

TEST_F(TrashWidgetProgramTest, TheTilesShowTheTrashEmptyOrFullAsItChanges) {
    start();
    varomint::TrashWidgetContent* wide = tile();
    varomint::TrashWidgetContent* single = tile(QStringLiteral("default-trash"));
    ASSERT_TRUE(wide);
    ASSERT_TRUE(single);
    EXPECT_EQ(wide->layout().kind, varomint::TrashWidgetLayout::Kind::wideRow);
    for (varomint::TrashWidgetContent* t : {wide, single}) {
        EXPECT_EQ(t->icon().presentation.content.image, systemImage(false));
        EXPECT_FALSE(t->emptyButton());
    }
    savePicture(*wide, QStringLiteral("trash-widget-wide-empty"));
    savePicture(*single, QStringLiteral("trash-widget-single-empty"));

    trashFromOutside(QStringLiteral("old.txt"));
    for (varomint::TrashWidgetContent* t : {wide, single}) EXPECT_EQ(t->icon().presentation.content.image, systemImage(true));
    EXPECT_TRUE(wide->emptyButton());
    EXPECT_FALSE(single->emptyButton()) << "a square tile shows the icon alone";
    savePicture(*wide, QStringLiteral("trash-widget-wide-full"));
    savePicture(*single, QStringLiteral("trash-widget-single-full"));
}

// A fresh home has no trash folder of items: the first trashing, long after the start, makes it,
// and the tiles follow it from then on.
TEST_F(TrashWidgetProgramTest, ATrashFolderMadeLongAfterTheStartIsFollowed) {
    ASSERT_FALSE(QFileInfo::exists(trash().homeTrash() + QStringLiteral("/files")));
    launch();
    sim.exec().advance(1s);
    settle();
    ASSERT_TRUE(tile());
    EXPECT_EQ(tile()->icon().presentation.content.image, systemImage(false));
    for (int step = 0; step < 30; ++step) {
        sim.exec().advance(1s);
        settle();
    }
    ASSERT_TRUE(trash().moveToTrash(platform::nativePath(userFile(QStringLiteral("first.txt")))).has_value());
    // Making the folder is a change in the folders above it.
    auto& watcher = dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    watcher.touch(trash().homeTrash() + QStringLiteral("/files"));
    watcher.touch(trash().homeTrash());
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile()->icon().presentation.content.image, systemImage(true));
    EXPECT_TRUE(tile()->emptyButton()) << "the trash can be emptied";
    trashFromOutside(QStringLiteral("second.txt"));
    EXPECT_EQ(trashed(), 2);
}

TEST_F(TrashWidgetProgramTest, FilesDroppedOnTheTileGoToTheTrashTheTraysOwnCopiesDoNotAndTrayItemsLeaveTheTray) {
    start();
    ASSERT_TRUE(tile());
    const QString notes = userFile(QStringLiteral("Notes.txt"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_TRUE(dropOn(*tile(), files));
    EXPECT_FALSE(QFileInfo::exists(notes));
    EXPECT_EQ(trashed(), 1);
    EXPECT_TRUE(tile()->emptyButton()) << "the trash's state follows the drop";

    const std::optional<QUrl> drops = varomint::TrayStorageFolders(sim.platform()).temporaryDropsDirectory();
    ASSERT_TRUE(drops);
    ASSERT_TRUE(QDir().mkpath(drops->toLocalFile()));
    const QString copy = drops->toLocalFile() + QStringLiteral("/clip.txt");
    ASSERT_TRUE(sim.platform().fileSystem().createFile(copy, "a copy the tray keeps"));
    QMimeData dropCopy;
    dropCopy.setUrls({QUrl::fromLocalFile(copy)});
    dropOn(*tile(), dropCopy);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(trashed(), 1);

    // A tray item of the user's own file leaves the tray and its file goes to the trash.
    const QString report = userFile(QStringLiteral("Report.pdf"));
    const varomint::FileItem item(QUuid::createUuid(), QUrl::fromLocalFile(report), QDateTime::currentDateTimeUtc(),
                                  sim.platform());
    fileTray().addFile(item);
    settle();
    container(mainKey())->services().fileTrayState->beginDrag(item.id());
    const std::unique_ptr<QMimeData> carried = varomint::FileTrayItemDrag::mimeData(item);
    EXPECT_TRUE(dropOn(*tile(), *carried));
    EXPECT_FALSE(fileTray().item(item.id()));
    EXPECT_FALSE(QFileInfo::exists(report));
    EXPECT_EQ(trashed(), 2);
}

TEST_F(TrashWidgetProgramTest, TheEmptyButtonEmptiesTheTrashAskingFirstOnlyWhenTheUserWantsThat) {
    start();
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "asking first" : "without asking");
        trashFromOutside(QStringLiteral("old.txt"));
        ASSERT_TRUE(tile());
        ASSERT_TRUE(tile()->emptyButton());
        set(varomint::SettingsKeys::confirmEmptyTrash(), confirm);
        if (confirm) sim.modal().answer(1000);
        sim.journal().clear();
        varomint::DangerCapsuleButton& button = *tile()->emptyButton();
        clickThroughWindow(button, button.rect().center());
        EXPECT_EQ(sim.journal().entries(QStringLiteral("modal.alert")).size(), confirm ? 1 : 0);
        EXPECT_EQ(trashed(), 0);
        EXPECT_FALSE(tile()->emptyButton()) << "the button goes once the trash is empty";
        EXPECT_EQ(tile()->icon().presentation.content.image, systemImage(false));
    }
}

TEST_F(TrashWidgetProgramTest, AClickOnTheTileOpensTheTrashInTheFileManager) {
    start();
    ASSERT_TRUE(tile());
    sim.journal().clear();
    clickThroughWindow(*tile(), tile()->rect().center());
    QStringList opened;
    for (const auto& e : sim.journal().entries())
        if (e.kind.startsWith(u"workspace.openURL"))
            opened << e.fields.value(QStringLiteral("url")).toString().value_or(QString());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(u"trash:") || opened[0].contains(trash().homeTrash())) << opened[0].toStdString();
}

TEST_F(TrashWidgetProgramTest, ADragOverTheTileBrightensItAndAVolumeShowsTheEjectBadge) {
    start();
    ASSERT_TRUE(tile());
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes());
    const platform::Volume usb{.root = sim.platform().locations().home() + QStringLiteral("/media/USB"),
                               .device = QStringLiteral("/dev/sdb1"),
                               .name = QStringLiteral("USB")};
    ASSERT_TRUE(volumes.mount(usb));
    QMimeData volume;
    volume.setUrls({QUrl::fromLocalFile(usb.root)});
    ASSERT_TRUE(enterOver(*tile(), volume));
    sim.exec().advance(300ms);
    settle();
    EXPECT_TRUE(tile()->isDropTargeted());
    EXPECT_TRUE(tile()->isDraggingVolume());
    EXPECT_DOUBLE_EQ(tile()->badgeProgress(), 1);
    savePicture(*tile(), QStringLiteral("trash-widget-wide-volume-over"));
    leaveWindow(*tile());
    EXPECT_FALSE(tile()->isDraggingVolume());
    EXPECT_TRUE(volumes.mountedVolumes().contains(usb)) << "only a drop ejects";

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("a.txt")))});
    ASSERT_TRUE(enterOver(*tile(), files));
    sim.exec().advance(300ms);
    settle();
    EXPECT_FALSE(tile()->isDraggingVolume());
    EXPECT_DOUBLE_EQ(tile()->brightness(), varomint::TrashWidgetContent::kTargetedBrightness);
    savePicture(*tile(), QStringLiteral("trash-widget-wide-file-over"));
    leaveWindow(*tile());
}

TEST_F(TrashWidgetProgramTest, TheDefaultTrashStacksCustomImagesShowOnEveryTrashTile) {
    const QString full = image(QStringLiteral("full.png"), QColor(0xe0, 0x4f, 0x3c));
    setCustomImages({.emptyIconPath = std::nullopt, .fullIconPath = full});
    start();
    ASSERT_TRUE(tile());
    EXPECT_FALSE(tile()->icon().presentation.hasConfiguredCustomIcon) << "no image of the user's for the empty trash";
    trashFromOutside(QStringLiteral("old.txt"));
    for (const QString& id : {QStringLiteral("wide-trash"), QStringLiteral("default-trash")}) {
        ASSERT_TRUE(tile(id));
        EXPECT_EQ(tile(id)->icon().presentation.customIconPath, full) << id.toStdString();
    }
    savePicture(*tile(), QStringLiteral("trash-widget-wide-custom-full"));
    savePicture(*tile(QStringLiteral("default-trash")), QStringLiteral("trash-widget-single-custom-full"));
}

// A trashing cut short by a kill, in an earlier session or another program, left an info file
// without its item: the dock's next look at the trash clears it, so the name is free again.
TEST_F(TrashWidgetProgramTest, AnInfoFileLeftWithoutItsItemNeitherStaysNorKeepsItsNameTaken) {
    const QByteArray info = QFile::encodeName(trash().homeTrash()) + "/info/Notes.txt.trashinfo";
    ASSERT_TRUE(QDir().mkpath(trash().homeTrash() + QStringLiteral("/info")));
    const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, info.constData(), anHourAgo, 0), 0);
    start();
    ASSERT_TRUE(tile());
    EXPECT_FALSE(tile()->emptyButton()) << "nothing lies in the trash";

    const QString notes = userFile(QStringLiteral("Notes.txt"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_TRUE(dropOn(*tile(), files));
    savePicture(*tile(), QStringLiteral("trash-widget-wide-after-a-leftover-was-swept"));
    EXPECT_FALSE(QFileInfo::exists(notes));
    EXPECT_TRUE(QFileInfo::exists(trash().homeTrash() + QStringLiteral("/files/Notes.txt")));
    EXPECT_FALSE(QFileInfo::exists(trash().homeTrash() + QStringLiteral("/files/Notes.2.txt")));
    const auto entries = trash().entries(trash().homeTrash());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->first().name.toStdString(), "Notes.txt");
    EXPECT_EQ(QFile::decodeName(entries->first().originalPath), notes);
}

// On a volume, a trash folder under the user's name that another user owns is not the user's:
// the tiles do not show it as items of theirs, and emptying the trash leaves it alone.
TEST_F(TrashWidgetProgramTest, AVolumesTrashFolderOwnedByAnotherUserIsNeitherShownNorEmptied) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a folder another user's";
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes());
    const platform::Volume usb{.root = sim.platform().locations().home() + QStringLiteral("/media/USB"),
                               .device = QStringLiteral("/dev/sdb1"),
                               .name = QStringLiteral("USB")};
    ASSERT_TRUE(volumes.mount(usb));
    const QString theirs = trash().volumeTrash(usb.root);
    ASSERT_TRUE(QDir().mkpath(theirs + QStringLiteral("/files")) && QDir().mkpath(theirs + QStringLiteral("/info")));
    ASSERT_TRUE(sim.platform().fileSystem().createFile(theirs + QStringLiteral("/files/plans.txt"), "theirs"));
    ASSERT_TRUE(sim.platform().fileSystem().createFile(theirs + QStringLiteral("/info/plans.txt.trashinfo"),
                                                       "[Trash Info]\nPath=plans.txt\n"));
    for (const QString& path : {theirs + QStringLiteral("/files/plans.txt"), theirs + QStringLiteral("/info/plans.txt.trashinfo"),
                                theirs + QStringLiteral("/files"), theirs + QStringLiteral("/info"), theirs})
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), 4242, 4242), 0);
    start();
    ASSERT_TRUE(tile());
    EXPECT_FALSE(tile()->emptyButton()) << "nothing of the user's lies in the trash";
    EXPECT_EQ(tile()->icon().presentation.content.image, systemImage(false));
    savePicture(*tile(), QStringLiteral("trash-widget-wide-other-users-volume-trash"));

    trashFromOutside(QStringLiteral("old.txt"));
    ASSERT_TRUE(tile()->emptyButton());
    set(varomint::SettingsKeys::confirmEmptyTrash(), false);
    varomint::DangerCapsuleButton& button = *tile()->emptyButton();
    clickThroughWindow(button, button.rect().center());
    EXPECT_EQ(trashed(), 0);
    EXPECT_FALSE(tile()->emptyButton());
    EXPECT_TRUE(QFileInfo::exists(theirs + QStringLiteral("/files/plans.txt"))) << "another user's trash is not emptied";
    EXPECT_TRUE(QFileInfo::exists(theirs + QStringLiteral("/info/plans.txt.trashinfo")));
}

}  // namespace
