#include "DockProgramFixture.h"
#include "fixtures/files/ImmutableFolder.h"

#include "Platform/files/Locations.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/filetray/FileDragOutcome.h"
#include "VaroMint_Pro/filetray/FileTrayDragOut.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/TrayStorageFolders.h"
#include "VaroMint_Pro/filetray/footer/FileTrayView.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QWindow>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The running dock with its footer zone open: tray items and files dragged onto the dock-end
// trash, dropped there as the window system hands the drop over.
class TrayTrashProgramTest : public DockProgramTest {
protected:

    void start() {
        launch();
        sim.exec().advance(1s);
        settle();
        container(mainKey())->services().expansionController->expand();
        sim.exec().advance(1s);
        settle();
    }
    varomint::FileTrayView* tray() { return container(mainKey())->window()->findChild<varomint::FileTrayView*>(); }
    varomint::WidgetStackView* trash() {
        for (auto* tile : container(mainKey())->findChildren<varomint::WidgetStackView*>())
            if (tile->fields().stack.id == QStringLiteral("default-trash")) return tile;
        return nullptr;
    }
    QString userFile(const QString& name) {
        const QString path = sim.platform().locations().home() + QStringLiteral("/Desktop/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file the user keeps");
        return path;
    }
    // A drag entering the dock window over `widget` and dropped there; whether it was accepted.
    bool dropOn(QWidget& widget, const QMimeData& mime) {
        QWindow* window = widget.window()->windowHandle();
        const QPoint at = widget.mapTo(widget.window(), widget.rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
        sim.exec().advance(1s);
        settle();
        return drop.isAccepted();
    }
    // A tray item dragged out of the tray and dropped on the trash, straight away or after a
    // while on its way, by when the tray has let go of the drag.
    bool dragToTrash(const varomint::FileItem& item, std::chrono::milliseconds onTheWay) {
        const std::unique_ptr<QMimeData> carried = tray()->startDrag(item);
        QDragEnterEvent over(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, carried.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(tray(), &over);
        QDragLeaveEvent away;
        QCoreApplication::sendEvent(tray(), &away);
        sim.exec().advance(onTheWay);
        settle();
        const bool accepted = dropOn(*trash(), *carried);
        tray()->dragOut().dragEnded(item.id(), {accepted ? Qt::CopyAction : Qt::IgnoreAction, false});
        settle();
        return accepted;
    }
    std::optional<varomint::FileItem> trayItem(const std::function<bool(const varomint::FileItem&)>& matches) {
        for (const varomint::FileItem& item : fileTray().storedFiles())
            if (matches(item)) return item;
        return std::nullopt;
    }
    qint64 trashed() { return sim.platform().trash().itemCount(sim.platform().trash().homeTrash()); }
};

TEST_F(TrayTrashProgramTest, TrayItemsDroppedOnTheTrashLeaveTheTrayTheUsersFileGoesToTheTrashACopyIsDeleted) {
    start();
    ASSERT_TRUE(tray());
    ASSERT_TRUE(trash());
    const QString report = userFile(QStringLiteral("Report.pdf"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(report)});
    ASSERT_TRUE(dropOn(*tray(), files));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QMimeData image;
    image.setImageData(picture);
    ASSERT_TRUE(dropOn(*tray(), image));
    ASSERT_EQ(fileTray().storedFiles().size(), 2);
    const varomint::TrayStorageFolders folders(sim.platform());
    const std::optional<varomint::FileItem> reportItem =
        trayItem([&](const varomint::FileItem& i) { return i.originalURL().toLocalFile() == report; });
    const std::optional<varomint::FileItem> copy =
        trayItem([&](const varomint::FileItem& i) { return folders.isInsideTrayStorage(i.originalURL()); });
    ASSERT_TRUE(reportItem);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(QFileInfo::exists(copy->originalURL().toLocalFile()));
    const qint64 before = trashed();

    EXPECT_TRUE(dragToTrash(*reportItem, 0ms));
    EXPECT_FALSE(fileTray().item(reportItem->id())) << "the item left the tray";
    EXPECT_FALSE(QFileInfo::exists(report)) << "the user's file went to the trash";
    EXPECT_EQ(trashed(), before + 1);

    EXPECT_TRUE(dragToTrash(*copy, 400ms));
    EXPECT_TRUE(fileTray().storedFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy->originalURL().toLocalFile())) << "the tray's copy is deleted";
    EXPECT_EQ(trashed(), before + 1) << "a copy the tray made does not go to the trash";
}

TEST_F(TrayTrashProgramTest, FilesFromElsewhereDroppedOnTheTrashGoThereVolumesAreEjectedAndLinksAreRefused) {
    start();
    ASSERT_TRUE(trash());
    const QString notes = userFile(QStringLiteral("Notes.txt"));
    const qint64 before = trashed();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_TRUE(dropOn(*trash(), files));
    EXPECT_FALSE(QFileInfo::exists(notes));
    EXPECT_EQ(trashed(), before + 1);

    // A volume dropped with a file is ejected; the file goes to the trash, nothing of the volume does.
    auto& volumes = dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes());
    const platform::Volume usb{.root = sim.platform().locations().home() + QStringLiteral("/media/USB"),
                               .device = QStringLiteral("/dev/sdb1"),
                               .name = QStringLiteral("USB")};
    ASSERT_TRUE(volumes.mount(usb));
    const QString draft = userFile(QStringLiteral("Draft.txt"));
    QMimeData volumeAndFile;
    volumeAndFile.setUrls({QUrl::fromLocalFile(usb.root), QUrl::fromLocalFile(draft)});
    EXPECT_TRUE(dropOn(*trash(), volumeAndFile));
    EXPECT_FALSE(volumes.mountedVolumes().contains(usb)) << "the volume is ejected";
    EXPECT_TRUE(QFileInfo::exists(usb.root));
    EXPECT_FALSE(QFileInfo::exists(draft));
    EXPECT_EQ(trashed(), before + 2);

    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.com/page"))});
    EXPECT_FALSE(dropOn(*trash(), link));
    EXPECT_EQ(trashed(), before + 2);
}

TEST_F(TrayTrashProgramTest, ADragHeldOverTheTrashIsStillADragOverTheDock) {
    start();
    ASSERT_TRUE(trash());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(userFile(QStringLiteral("Notes.txt")))});
    QWidget& window = *trash()->window();
    const QPoint onTrash = trash()->mapTo(&window, trash()->rect().center());
    // Over the row beside the trash first, then onto it, as the pointer moves along the dock.
    const QPoint beside = onTrash - QPoint(trash()->width(), 0);
    QDragEnterEvent enter(beside, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.windowHandle(), &enter);
    QDragMoveEvent move(onTrash, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.windowHandle(), &move);
    sim.exec().advance(1s);
    settle();
    EXPECT_TRUE(container(mainKey())->autoHide().isDockViewDropActive());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window.windowHandle(), &leave);
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(container(mainKey())->autoHide().isDockViewDropActive());
}

// A file the trash cannot take (its folder allows no change) stays, and the user is told why.
TEST_F(TrayTrashProgramTest, AFileTheTrashCannotTakeIsToldAfterTheDrop) {
    start();
    ASSERT_TRUE(trash());
    const QString notes = userFile(QStringLiteral("Notes.txt"));
    const ImmutableFolder fixed(QFileInfo(notes).absolutePath());
    if (!fixed.applied()) GTEST_SKIP() << "this file system or user cannot make a folder immutable";
    const qint64 before = trashed();
    sim.journal().clear();
    sim.modal().answer(1000);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_TRUE(dropOn(*trash(), files));
    EXPECT_TRUE(QFileInfo::exists(notes));
    EXPECT_EQ(trashed(), before);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.front().fields.value("message").toString(), u"Could Not Move \u201cNotes.txt\u201d to the Trash"_s);
}

}  // namespace
