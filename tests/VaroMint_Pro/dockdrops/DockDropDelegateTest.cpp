// The drop handling dock tiles share: the targeted flag and magnification's pause, drags out of
// the file tray, the dock's own file drags, and what reaches a tile's action.

#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/dock/interaction/DockDropDelegate.h"
#include "VaroMint_Pro/dock/interaction/PendingDraggedFile.h"
#include "VaroMint_Pro/filetray/FileTrayState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <QFile>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace varomint;

class DockDropDelegateTest : public varomint::test::DebugLogFixture {
protected:
    DockDropDelegateTest() {
        setLogging(true);
        launch();
    }
    DockDropDelegate delegate() {
        return {.fileTrayState = &tray,
                .isDropTargeted = [this] { return targeted; },
                .setDropTargeted = [this](bool on) { targeted = on; },
                .trayHolds = [this](const QUuid& id) { return id == held; },
                .onTrayDrag = [this](const QUuid& id) { trayDrops.push_back(id); },
                .performAction = [this](const QList<DockDropPayload>& p) { received.push_back(p); },
                .onDropExited = [this] { ++exits; },
                .magnification = &magnification,
                .pendingDraggedFile = &pending};
    }
    int fileDragTargets() const { return magnification.pauses().fileDragTargetCount(); }

    MagnificationCoordinator magnification;
    FileTrayStorage storage{sim.platform()};
    FileTrayPinnedFolderContentStore folderContents;
    FileTrayState tray{storage, folderContents, sim.platform()};
    PendingDraggedFile pending;
    bool targeted = false;
    QUuid held = QUuid::createUuid();
    QList<QUuid> trayDrops;
    QList<QList<DockDropPayload>> received;
    int exits = 0;
};

TEST_F(DockDropDelegateTest, ATileEnteredTwiceCountsOneTargetAndEveryExitReachesTheTile) {
    const DockDropDelegate d = delegate();
    d.dropEntered();
    d.dropEntered();
    EXPECT_TRUE(targeted);
    EXPECT_EQ(fileDragTargets(), 1);
    EXPECT_TRUE(magnification.isPaused());
    d.dropExited();
    EXPECT_FALSE(targeted);
    EXPECT_EQ(fileDragTargets(), 0);
    d.dropExited();  // not targeted any more: magnification is left alone, the tile still hears it
    EXPECT_EQ(exits, 2);
    sim.exec().advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(magnification.isPaused());
}

TEST_F(DockDropDelegateTest, TheProposalIsTheTilesOperationUnlessThePlatformDecides) {
    DockDropDelegate d = delegate();
    d.operation = Qt::MoveAction;
    EXPECT_EQ(d.dropUpdated(), Qt::MoveAction);
    bool volumes = true;
    d.useSystemDropBehavior = [&volumes] { return volumes; };
    EXPECT_EQ(d.dropUpdated(), std::nullopt);
    volumes = false;
    EXPECT_EQ(d.dropUpdated(), Qt::MoveAction);
}

// Files, links and pictures dropped on a tile reach its action as what they are; a drop with
// nothing it takes is refused and says so.
TEST_F(DockDropDelegateTest, FilesLinksAndImagesReachTheActionAndADropOfNothingIsRefused) {
    const DockDropDelegate d = delegate();
    d.dropEntered();
    QMimeData mixed;
    mixed.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/a.txt")), QUrl(QStringLiteral("https://a.example/"))});
    ASSERT_TRUE(d.performDrop(&mixed));
    EXPECT_FALSE(targeted);
    EXPECT_EQ(fileDragTargets(), 0);
    EXPECT_FALSE(magnification.isPaused());  // a drop resumes at once
    ASSERT_EQ(received.size(), 1);
    ASSERT_EQ(received[0].size(), 2);
    EXPECT_EQ(received[0][0].type, DockDropType::fileUrl);
    EXPECT_EQ(received[0][1].type, DockDropType::url);

    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QMimeData image;
    image.setImageData(picture);
    ASSERT_TRUE(d.performDrop(&image));
    ASSERT_EQ(received.size(), 2);
    ASSERT_FALSE(received[1].isEmpty());
    EXPECT_EQ(received[1][0].type, DockDropType::image);
    EXPECT_EQ(received[1][0].image.size(), QSize(8, 8));

    DockDropDelegate filesOnly = delegate();
    filesOnly.acceptedTypes = {DockDropType::fileUrl};
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://a.example/?token=s3cret"))});
    EXPECT_FALSE(filesOnly.performDrop(&link));
    EXPECT_EQ(received.size(), 2);
    log->flushAndSync();
    const QStringList refused = loggedLines().filter(QStringLiteral("[DockDrop] refused"));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("reason=nothing-accepted")));
    EXPECT_FALSE(refused[0].contains(QStringLiteral("s3cret")));
}

TEST_F(DockDropDelegateTest, ADragOutOfTheTrayEndsThereAndReachesOnlyTheTrayAction) {
    const DockDropDelegate d = delegate();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/drops/a.txt"))});
    tray.beginDrag(held);
    EXPECT_TRUE(d.performDrop(&data));
    EXPECT_EQ(tray.draggingFromTrayId(), std::nullopt);
    EXPECT_EQ(trayDrops, QList<QUuid>{held});

    tray.beginDrag(QUuid::createUuid());  // no longer in the tray
    EXPECT_TRUE(d.performDrop(&data));
    EXPECT_EQ(trayDrops.size(), 1);
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(DockDropDelegateTest, TheDocksOwnFileDragHandsOnExactlyItsFileAndAStaleOneIsForgotten) {
    const DockDropDelegate d = delegate();
    const QUrl cell = QUrl::fromLocalFile(QStringLiteral("/home/ann/Projects/plan.txt"));
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://a.example/")), cell});
    pending.set(cell);
    ASSERT_TRUE(d.performDrop(&data));
    ASSERT_EQ(received.size(), 1);
    ASSERT_EQ(received[0].size(), 1);
    EXPECT_EQ(received[0][0].url, cell);
    EXPECT_EQ(pending.url(), std::nullopt);

    // A pending file the drop does not carry: dropped, and the drop goes on with what it has.
    pending.set(QUrl::fromLocalFile(QStringLiteral("/home/ann/old.txt")));
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/new.txt"))});
    ASSERT_TRUE(d.performDrop(&other));
    EXPECT_EQ(pending.url(), std::nullopt);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[1][0].url, QUrl::fromLocalFile(QStringLiteral("/home/ann/new.txt")));
}

// Dragged text from any source: a file URL that names no absolute local path, or a link that is
// no valid URL, never reaches a tile's action, and each is refused in the log without its text.
TEST_F(DockDropDelegateTest, OutsideUrlsThatNameNoLocalPathOrNoValidLinkAreRefusedOneByOne) {
    const struct {
        const char* fixture;  // a text/uri-list a drag source offered
        const char* reason;
    } cases[] = {
        {"drag-uri-list-file-url-starting-with-dash.txt", "reason=relative-path"},
        {"drag-uri-list-file-url-with-colon-path.txt", "reason=relative-path"},
        {"drag-uri-list-file-url-with-percent-00.txt", "reason=nul-in-path"},
        {"drag-uri-list-file-url-with-bad-host.txt", "reason=invalid-url"},
        {"drag-uri-list-https-url-with-bad-port.txt", "reason=invalid-url"},
    };
    const DockDropDelegate d = delegate();
    const QUrl kept = QUrl::fromLocalFile(QStringLiteral("/home/ann/a.txt"));
    qsizetype seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        QFile file(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(c.fixture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray list = file.readAll();
        QMimeData alone;
        alone.setData(QStringLiteral("text/uri-list"), list);
        EXPECT_FALSE(d.performDrop(&alone));
        // Beside a sound file, only the file goes on.
        QMimeData mixed;
        mixed.setData(QStringLiteral("text/uri-list"), list.trimmed() + "\r\n" + kept.toEncoded() + "\r\n");
        received.clear();
        ASSERT_TRUE(d.performDrop(&mixed));
        ASSERT_EQ(received.size(), 1);
        ASSERT_EQ(received[0].size(), 1);
        EXPECT_EQ(received[0][0].type, DockDropType::fileUrl);
        EXPECT_EQ(received[0][0].url, kept);
        log->flushAndSync();
        const QStringList all = loggedLines().filter(QStringLiteral("[DockDrop] url refused"));
        const QStringList refused = all.mid(seen);
        seen = all.size();
        ASSERT_EQ(refused.size(), 2);
        for (const QString& line : refused) {
            EXPECT_TRUE(line.contains(QLatin1String(c.reason))) << qPrintable(line);
            EXPECT_FALSE(line.contains(QString::fromUtf8(list.trimmed()))) << qPrintable(line);
        }
    }
}

}  // namespace
