#include "Platform/trash/FreedesktopTrash.h"

#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/MountedVolumes.h"
#include "Platform/trash/TrashInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FreedesktopTrash;
using platform::TrashEntry;

QByteArray bytes(const QString& path) { return QFile::encodeName(path); }

bool existsAt(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

void writeFile(const QByteArray& path, const QByteArray& contents) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, contents.constData(), contents.size()), contents.size());
    ::close(fd);
}

// Through the byte path: QFile would decode names that are not UTF-8 and miss the file.
QByteArray readFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return "<missing>";
    QByteArray contents(4096, Qt::Uninitialized);
    const ssize_t got = ::read(fd, contents.data(), contents.size());
    ::close(fd);
    return contents.left(got < 0 ? 0 : got);
}

QByteArrayList namesIn(const QByteArray& folder) {
    QByteArrayList names;
    for (const QString& name : QDir(QFile::decodeName(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names.append(bytes(name));
    return names;
}

class FreedesktopTrashTest : public ::testing::Test {
protected:
    FreedesktopTrashTest() {
        QDir().mkpath(home());
        usb.root = root.path() + "/media/USB";
        usb.device = "/dev/sdb1";
        usb.name = "USB";
        volumes.mount(usb);
    }
    QString home() const { return root.path() + "/home"; }
    QByteArray homeTrash() const { return bytes(trash.homeTrash()); }
    QByteArray usbTrash() const { return bytes(root.path()) + "/media/USB/.Trash-" + QByteArray::number(::geteuid()); }

    const QTemporaryDir root;
    platform::sim::SimVolumes volumes{root.path()};
    platform::Volume usb;
    const QDateTime when{QDate(2026, 12, 28), QTime(10, 30, 0)};
    FreedesktopTrash trash{volumes, {root.path() + "/home/.local/share/Trash", ::geteuid(), [this] { return when; }}};
};

TEST_F(FreedesktopTrashTest, ItemsGoToTheTrashOfTheirVolumeAndComeBackWhole) {
    struct Case {
        QByteArray name;
        bool onUsb;
        bool folder;
    };
    const Case cases[] = {
        {"plain.txt", false, false},      {"line\nbreak", false, false}, {"\xff\xfe-latin1.bin", false, false},
        {"-rf", false, false},            {"--help", true, false},       {"Photos", false, true},
        {"new\nfolder \xe9", true, true},
    };
    qint64 inHome = 0, onUsb = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.constData());
        const QByteArray folder = c.onUsb ? bytes(usb.root) : bytes(home());
        const QByteArray path = folder + '/' + c.name;
        if (c.folder) {
            ASSERT_EQ(::mkdir(path.constData(), 0755), 0);
            writeFile(path + "/inside", "kept");
        } else {
            writeFile(path, "kept");
        }
        const auto moved = trash.moveToTrash(path);
        ASSERT_TRUE(moved) << moved.error().text.toStdString();
        const QByteArray trashFolder = c.onUsb ? usbTrash() : homeTrash();
        EXPECT_EQ(*moved, trashFolder + "/files/" + c.name);
        EXPECT_FALSE(existsAt(path));
        ++(c.onUsb ? onUsb : inHome);
        EXPECT_EQ(trash.itemCount(QFile::decodeName(trashFolder)), c.onUsb ? onUsb : inHome);

        // The info file as other programs read it: the volume's paths are relative to its root.
        const QByteArray info = readFile(trashFolder + "/info/" + c.name + ".trashinfo");
        const QByteArray recorded = c.onUsb ? c.name : path;
        EXPECT_EQ(info, platform::trashinfo::format(recorded, when));
        const auto entries = trash.entries(QFile::decodeName(trashFolder));
        ASSERT_TRUE(entries);
        EXPECT_TRUE(entries->contains(TrashEntry{c.name, path, when}));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.constData());
        const QByteArray folder = c.onUsb ? bytes(usb.root) : bytes(home());
        const QByteArray trashFolder = c.onUsb ? usbTrash() : homeTrash();
        const auto restored = trash.restore(QFile::decodeName(trashFolder), c.name);
        ASSERT_TRUE(restored) << restored.error().text.toStdString();
        EXPECT_EQ(*restored, folder + '/' + c.name);
        EXPECT_EQ(readFile(*restored + (c.folder ? "/inside" : "")), "kept");
        EXPECT_FALSE(existsAt(trashFolder + "/info/" + c.name + ".trashinfo"));
    }
    EXPECT_EQ(trash.itemCount(QFile::decodeName(homeTrash())), 0);
    EXPECT_EQ(trash.itemCount(QFile::decodeName(usbTrash())), 0);
}

TEST_F(FreedesktopTrashTest, AVolumesSharedTrashIsUsedOnlyWhenStickyAndNoLink) {
    const QByteArray shared = bytes(usb.root) + "/.Trash";
    const QByteArray own = shared + '/' + QByteArray::number(::geteuid());
    const QByteArray elsewhere = bytes(root.path()) + "/elsewhere";
    ASSERT_EQ(::mkdir(elsewhere.constData(), 01777), 0);
    ::chmod(elsewhere.constData(), 01777);
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QByteArray expected;
    };
    const Case cases[] = {
        {"no shared folder", [] {}, usbTrash()},
        {"not sticky", [&] { ::mkdir(shared.constData(), 0777); ::chmod(shared.constData(), 0777); }, usbTrash()},
        {"sticky", [&] { ::chmod(shared.constData(), 01777); }, own},
        {"a link to a sticky folder",
         [&] { QDir(QFile::decodeName(shared)).removeRecursively(); ::symlink(elsewhere.constData(), shared.constData()); },
         usbTrash()},
    };
    for (const Case& c : cases) {
        c.prepare();
        EXPECT_EQ(bytes(trash.volumeTrash(usb.root)), c.expected) << c.what;
        writeFile(bytes(usb.root) + "/item", "x");
        const auto moved = trash.moveToTrash(bytes(usb.root) + "/item");
        ASSERT_TRUE(moved) << c.what << moved.error().text.toStdString();
        EXPECT_TRUE(moved->startsWith(c.expected + "/files/item")) << c.what << moved->constData();
    }
    EXPECT_TRUE(namesIn(elsewhere).isEmpty()) << "nothing was put through the link";
}

TEST_F(FreedesktopTrashTest, NamesAreMadeUniqueAndRestoringNeverReplacesAFile) {
    const QByteArray path = bytes(home()) + "/report.pdf";
    QByteArrayList names;
    for (const char* contents : {"first", "second", "third"}) {
        writeFile(path, contents);
        const auto moved = trash.moveToTrash(path);
        ASSERT_TRUE(moved);
        names.append(moved->mid(moved->lastIndexOf('/') + 1));
    }
    EXPECT_EQ(names, (QByteArrayList{"report.pdf", "report.2.pdf", "report.3.pdf"}));

    // A name taken in files/ alone (an orphan) is skipped too, and its info file not left behind.
    writeFile(homeTrash() + "/files/report.4.pdf", "orphan");
    writeFile(path, "fourth");
    ASSERT_EQ(trash.moveToTrash(path).value_or(""), homeTrash() + "/files/report.5.pdf");
    EXPECT_FALSE(existsAt(homeTrash() + "/info/report.4.pdf.trashinfo"));

    const QString folder = QFile::decodeName(homeTrash());
    ASSERT_TRUE(trash.restore(folder, "report.2.pdf"));
    EXPECT_EQ(readFile(path), "second");
    const auto refused = trash.restore(folder, "report.pdf");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, platform::kFileWriteFileExists);
    EXPECT_EQ(readFile(path), "second");
    EXPECT_EQ(readFile(homeTrash() + "/files/report.pdf"), "first") << "the refused entry stays in the trash";
}

TEST_F(FreedesktopTrashTest, DamagedEntriesAreSkippedAndNeverRestoredOutsideTheirPath) {
    const QByteArray files = usbTrash() + "/files/";
    const QByteArray info = usbTrash() + "/info/";
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(files)) && QDir().mkpath(QFile::decodeName(info)));
    const QByteArray outside = bytes(root.path()) + "/media/escaped";
    writeFile(bytes(root.path()) + "/secret", "secret");
    struct Case {
        QByteArray name;
        QByteArray infoContents;  // empty: no info file, a link to "secret" when "link"
        bool listed;
        qint64 refusal;  // 0: restored
    };
    const Case cases[] = {
        {"good", "[Trash Info]\nPath=docs/good\nDeletionDate=2026-12-28T10:30:00\n", true, 0},
        {"escapes", "[Trash Info]\nPath=../escaped\n", false, 259},
        {"deep-escape", "[Trash Info]\nPath=docs/../../escaped\n", false, 259},
        {"no-group", "Path=docs/no-group\n", false, 259},
        {"no-path", "[Trash Info]\nDeletionDate=2026-12-28T10:30:00\n", false, 259},
        {"nul", "[Trash Info]\nPath=docs/a%00b\n", false, 259},
        {"link", "link", false, 259},
        {"no-info", "", false, platform::kFileReadNoSuchFile},
    };
    for (const Case& c : cases) {
        writeFile(files + c.name, "item");
        if (c.infoContents == "link") {
            ASSERT_EQ(::symlink((bytes(root.path()) + "/secret").constData(), (info + c.name + ".trashinfo").constData()), 0);
        } else if (!c.infoContents.isEmpty()) {
            writeFile(info + c.name + ".trashinfo", c.infoContents);
        }
    }
    writeFile(info + "missing-item.trashinfo", "[Trash Info]\nPath=docs/missing-item\n");

    const auto entries = trash.entries(QFile::decodeName(usbTrash()));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->first().name, "good");
    EXPECT_EQ(entries->first().originalPath, bytes(usb.root) + "/docs/good");

    for (const Case& c : cases) {
        const auto restored = trash.restore(QFile::decodeName(usbTrash()), c.name);
        EXPECT_EQ(restored.has_value(), c.refusal == 0) << c.name.constData();
        if (!restored) {
            EXPECT_EQ(restored.error().code, c.refusal) << c.name.constData();
            EXPECT_FALSE(restored.error().text.isEmpty());
            EXPECT_TRUE(existsAt(files + c.name)) << c.name.constData();
        }
    }
    EXPECT_FALSE(trash.restore(QFile::decodeName(usbTrash()), "missing-item"));
    EXPECT_FALSE(trash.restore(QFile::decodeName(usbTrash()), "../info/good"));
    EXPECT_EQ(readFile(bytes(usb.root) + "/docs/good"), "item");
    EXPECT_FALSE(existsAt(outside));
    EXPECT_EQ(readFile(bytes(root.path()) + "/secret"), "secret");
}

TEST_F(FreedesktopTrashTest, EmptyingRemovesEveryEntryButNothingALinkLeadsTo) {
    const QByteArray keep = bytes(root.path()) + "/keep";
    ASSERT_EQ(::mkdir(keep.constData(), 0755), 0);
    writeFile(keep + "/precious", "precious");

    const QByteArray linkToFolder = bytes(home()) + "/link-to-folder";
    ASSERT_EQ(::symlink(keep.constData(), linkToFolder.constData()), 0);
    const QByteArray folder = bytes(home()) + "/folder";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((folder + "/sub").constData(), 0755), 0);
    writeFile(folder + "/sub/file", "x");
    ASSERT_EQ(::symlink((keep + "/precious").constData(), (folder + "/sub/link").constData()), 0);
    ASSERT_EQ(::symlink(keep.constData(), (folder + "/folder-link").constData()), 0);
    ::chmod((folder + "/sub").constData(), 0500);  // read-only folders are emptied all the same

    for (const QByteArray& path : {linkToFolder, folder}) ASSERT_TRUE(trash.moveToTrash(path));
    EXPECT_TRUE(existsAt(keep + "/precious")) << "trashing the link moved the link";
    ASSERT_EQ(trash.itemCount(QFile::decodeName(homeTrash())), 2);
    writeFile(homeTrash() + "/directorysizes", "stale");

    ASSERT_TRUE(trash.empty(QFile::decodeName(homeTrash())));
    EXPECT_EQ(trash.itemCount(QFile::decodeName(homeTrash())), 0);
    EXPECT_TRUE(namesIn(homeTrash() + "/files").isEmpty());
    EXPECT_TRUE(namesIn(homeTrash() + "/info").isEmpty());
    EXPECT_FALSE(existsAt(homeTrash() + "/directorysizes"));
    EXPECT_EQ(readFile(keep + "/precious"), "precious");
    EXPECT_TRUE(trash.empty(root.path() + "/no-trash-here")) << "a missing trash is empty";
}

TEST_F(FreedesktopTrashTest, MissingItemsAndTrashesAreReportedNotCounted) {
    EXPECT_EQ(trash.itemCount(QFile::decodeName(homeTrash())), 0);
    const auto missing = trash.moveToTrash(bytes(home()) + "/never-there");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, platform::kFileReadNoSuchFile);
    EXPECT_FALSE(existsAt(homeTrash() + "/info/never-there.trashinfo"));
    // A trash folder that is a link is not counted through.
    ASSERT_TRUE(QDir().mkpath(root.path() + "/real-trash/files/x"));
    ASSERT_EQ(::symlink((bytes(root.path()) + "/real-trash").constData(), (bytes(root.path()) + "/linked-trash").constData()), 0);
    EXPECT_EQ(trash.itemCount(root.path() + "/real-trash"), 1);
    EXPECT_EQ(trash.itemCount(root.path() + "/linked-trash"), 0);
}

}  // namespace

namespace {

// On the real mount table: a folder whose name is not UTF-8 is still found on the home
// trash's device, not sent to a trash at the top of some other volume.
TEST(FreedesktopTrashOnRealVolumes, ItemsUnderFoldersNamedInOtherEncodingsStayInTheHomeTrash) {
    const QTemporaryDir root;
    const platform::MountedVolumes volumes;
    FreedesktopTrash trash(volumes, {root.path() + "/data/Trash", ::geteuid(), {}});
    const QByteArray folder = bytes(root.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    writeFile(folder + "/menu", "x");

    const auto moved = trash.moveToTrash(folder + "/menu");
    ASSERT_TRUE(moved) << moved.error().text.toStdString();
    EXPECT_EQ(*moved, bytes(root.path()) + "/data/Trash/files/menu");
    const auto entries = trash.entries(trash.homeTrash());
    ASSERT_TRUE(entries && entries->size() == 1);
    EXPECT_EQ(entries->first().originalPath, folder + "/menu");
}

}  // namespace
