#include "DockProgramFixture.h"

#include "Platform/files/Locations.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimSharing.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/filetray/footer/AirDropDropTarget.h"
#include "VaroMint_Pro/filetray/footer/AirDropZone.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPageView.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderContentsSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderFooterSection.h"
#include "VaroMint_Pro/filetray/footer/FileTrayPinnedFolderSection.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneExpansionView.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "Quellarix/Quellarix.h"

#include "fixtures/files/ImmutableFolder.h"
#include "fixtures/files/NativeNames.h"
#include "support/PointerEvents.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>

#include <chrono>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// The running program with a pinned folder beside the tray; the second tier opens by wheel
// notches over the dock, as a user opens it.
class FileTrayPageProgramTest : public DockProgramTest {
protected:
    varomint::DockContainerView& dock() { return *container(mainKey()); }
    varomint::DockRootView* root() { return dock().findChild<varomint::DockRootView*>(); }
    varomint::FileTrayPageView* page() { return dock().window()->findChild<varomint::FileTrayPageView*>(); }

    QString folder(const QString& name) {
        const QString path = sim.platform().locations().home() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    void write(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(path);
    }
    void settleAll() {
        for (int i = 0; i < 4; ++i) {
            sim.exec().advance(400ms);
            sim.processQtEvents();
            settle();
        }
    }
    void openFooter() {
        const QRect row = static_cast<QWidget*>(root()->row())->geometry();
        const QPointF at = root()->mapTo(dock().window(), QPointF(row.center()));
        for (int i = 0; i < 4; ++i) {
            pointer::wheelInWindow(*dock().window(), at, QPoint(0, 120));
        }
        sim.exec().advance(1s);
        settleAll();
    }
    varomint::FileTrayPinnedFolderContentsSection* pinnedContents() {
        varomint::FileTrayPageView* shown = page();
        if (!shown || shown->folderSections().isEmpty()) return nullptr;
        return shown->folderSections().front()->body()->contents();
    }
    static void drop(QWidget& target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPointF at = QRectF(target.rect()).center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    }
};

TEST_F(FileTrayPageProgramTest, APinnedFolderSectionFollowsItsFolderAndTakesDroppedFiles) {
    const QString projects = folder("Projects");
    write(projects + "/plan.txt");
    write(projects + "/notes.txt");
    set(varomint::SettingsKeys::fileTrayPinnedFolders(),
        {{.id = "projects", .path = projects, .displayName = "Projects"}});
    launch();
    openFooter();

    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->folderSections().size(), 1);
    varomint::FileTrayPinnedFolderContentsSection* contents = pinnedContents();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(contents->shownFiles().size(), 2);

    // A file that lands in the folder from elsewhere shows up in the section.
    write(projects + "/later.txt");
    settleAll();
    EXPECT_EQ(pinnedContents()->shownFiles().size(), 3);

    // A file dropped on the section moves into the folder; a clash keeps both.
    const QString downloads = folder("Downloads");
    write(downloads + "/plan.txt");
    drop(*pinnedContents(), {QUrl::fromLocalFile(downloads + "/plan.txt")});
    settleAll();
    EXPECT_TRUE(QFileInfo::exists(projects + "/plan 2.txt"));
    EXPECT_FALSE(QFileInfo::exists(downloads + "/plan.txt"));
    EXPECT_EQ(pinnedContents()->shownFiles().size(), 4);

    // The folder deleted in the file manager: the section says so once its listing notices.
    ASSERT_TRUE(QDir(projects).removeRecursively());
    static_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher()).touch(projects);
    settleAll();
    EXPECT_TRUE(page()->folderSections().front()->body()->isShowingUnavailable());
    EXPECT_EQ(get(varomint::SettingsKeys::fileTrayPinnedFolders()).size(), 1);
}

// A dropped name that is not UTF-8 is moved by its own bytes, never the file whose name reads the
// same; so is a clash with it in the folder.
TEST_F(FileTrayPageProgramTest, ANameThatIsNotUtf8DroppedOnAPinnedFolderIsMovedByItsOwnBytes) {
    const QList<QByteArray> names = NativeNames::colliding();
    ASSERT_EQ(names.size(), 2);
    const QByteArray& raw = names[0];
    const QByteArray& lookalike = names[1];
    const QString projects = folder("Projects");
    ASSERT_TRUE(NativeNames::create(projects, raw, "kept"));
    const QString downloads = folder("Downloads");
    ASSERT_TRUE(NativeNames::create(downloads, raw, "moved"));
    ASSERT_TRUE(NativeNames::create(downloads, lookalike));
    set(varomint::SettingsKeys::fileTrayPinnedFolders(),
        {{.id = "projects", .path = projects, .displayName = "Projects"}});
    launch();
    openFooter();
    ASSERT_NE(pinnedContents(), nullptr);

    drop(*pinnedContents(), {platform::fileUrl(platform::pathFromNative(NativeNames::path(downloads, raw)))});
    settleAll();
    EXPECT_FALSE(NativeNames::present(downloads, raw));
    EXPECT_TRUE(NativeNames::present(downloads, lookalike)) << "the file whose name reads the same stays";
    EXPECT_FALSE(NativeNames::present(projects, lookalike));
    EXPECT_EQ(NativeNames::read(projects, raw), "kept");
    EXPECT_EQ(NativeNames::read(projects, raw + " 2"), "moved");
}

TEST_F(FileTrayPageProgramTest, AFolderDroppedOnAPinnedFolderOfAnotherVolumeStaysWholeWhenItsSourceGoesOnlyInPart) {
    QTemporaryDir mount(QStringLiteral("/dev/shm/varomint-pinned-XXXXXX"));
    const QString album = folder("Locked/Album");
    folder("Locked/Album/Disc 2");
    write(album + "/Cover.jpg");
    write(album + "/Disc 2/Track.flac");
    struct stat here {}, there {};
    if (!mount.isValid() || ::stat(QFile::encodeName(album).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(mount.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second volume";
    set(varomint::SettingsKeys::fileTrayPinnedFolders(), {{.id = "mount", .path = mount.path(), .displayName = "Mount"}});
    launch();
    openFooter();
    ASSERT_NE(pinnedContents(), nullptr);
    // The album's contents can be deleted, its own entry cannot.
    const ImmutableFolder locked(QFileInfo(album).path());
    if (!locked.applied()) GTEST_SKIP() << "folders cannot be made immutable here";

    drop(*pinnedContents(), {QUrl::fromLocalFile(album)});
    settleAll();

    QFile cover(mount.path() + "/Album/Cover.jpg"), track(mount.path() + "/Album/Disc 2/Track.flac");
    ASSERT_TRUE(cover.open(QIODevice::ReadOnly));
    EXPECT_EQ(cover.readAll(), "x");
    ASSERT_TRUE(track.open(QIODevice::ReadOnly));
    EXPECT_EQ(track.readAll(), "x");
}

TEST_F(FileTrayPageProgramTest, AFolderDroppedOnAPinnedFolderOfAnotherVolumeTakesAwayWhatAKilledMoveLeftThere) {
    QTemporaryDir mount(QStringLiteral("/dev/shm/varomint-pinned-XXXXXX"));
    const QString album = folder("Music/Album");
    write(album + "/Cover.jpg");
    struct stat here {}, there {};
    if (!mount.isValid() || ::stat(QFile::encodeName(album).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(mount.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second volume";
    // What a move killed part way through its copy left: nobody writes it any more.
    const QString leftover = mount.path() + "/.Album.5eed1e55.tmp";
    ASSERT_TRUE(QDir().mkpath(leftover));
    write(leftover + "/Cover.jpg");
    set(varomint::SettingsKeys::fileTrayPinnedFolders(), {{.id = "mount", .path = mount.path(), .displayName = "Mount"}});
    launch();
    openFooter();
    ASSERT_NE(pinnedContents(), nullptr);

    drop(*pinnedContents(), {QUrl::fromLocalFile(album)});
    settleAll();

    QFile cover(mount.path() + "/Album/Cover.jpg");
    ASSERT_TRUE(cover.open(QIODevice::ReadOnly));
    EXPECT_EQ(cover.readAll(), "x");
    EXPECT_FALSE(QFileInfo::exists(album));
    EXPECT_EQ(QDir(mount.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Album"});
}

TEST_F(FileTrayPageProgramTest, AFolderThatGoesAwayIsReportedAndFilesDroppedOnAirDropAreShared) {
    const QString gone = folder("Gone");
    set(varomint::SettingsKeys::fileTrayPinnedFolders(), {{.id = "gone", .path = gone, .displayName = "Gone"}});
    QDir(gone).removeRecursively();
    launch();
    openFooter();
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(page()->folderSections().size(), 1);
    EXPECT_TRUE(page()->folderSections().front()->body()->isShowingUnavailable());

    auto* airDrop = page()->findChild<varomint::AirDropDropTarget*>();
    ASSERT_NE(airDrop, nullptr);
    const QString file = folder("Desk") + "/photo.png";
    write(file);
    drop(*airDrop, {QUrl::fromLocalFile(file)});
    settleAll();
    const QList<platform::sim::JournalEntry> shares = sim.journal().entries("sharing.perform");
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares.front().fields.value("items").list().front().toString(), QUrl::fromLocalFile(file).toString());
    // Shared, not taken: the file stays where it was.
    EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace

namespace {

// While the desktop cannot send to a device, the zone keeps its place, dims its symbol and says
// why; it follows the service as it comes and goes.
TEST_F(FileTrayPageProgramTest, TheSendToDeviceZoneSaysWhyNothingCanBeSentAndFollowsTheService) {
    const QString service = QString(platform::kNSSharingServiceNameSendViaAirDrop);
    sim.sharing().setServiceAvailable(service, false, platform::SharingUnavailability::noService);
    launch();
    openFooter();
    ASSERT_NE(page(), nullptr);
    auto* zone = page()->findChild<varomint::AirDropZone*>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->unavailableText(), QStringLiteral("KDE Connect is not running"));
    varomint::test::keepPicture(zone->grab().toImage(), QStringLiteral("send-to-device-no-service"));

    sim.sharing().setServiceAvailable(service, false, platform::SharingUnavailability::noReachableDevice);
    settleAll();
    EXPECT_EQ(zone->unavailableText(), QStringLiteral("No paired device in reach"));
    varomint::test::keepPicture(zone->grab().toImage(), QStringLiteral("send-to-device-no-device"));

    sim.sharing().setServiceAvailable(service, true);
    settleAll();
    EXPECT_EQ(zone->unavailableText(), std::nullopt);
    varomint::test::keepPicture(zone->grab().toImage(), QStringLiteral("send-to-device-ready"));
}

}  // namespace
