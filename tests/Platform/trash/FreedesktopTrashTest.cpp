#include "Platform/trash/FreedesktopTrash.h"

#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/MountedVolumes.h"
#include "Platform/trash/TrashInfo.h"

#include <QDir>
#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Sets a file's modification time `seconds` back, as if it had lain there that long.
void age(const QByteArray& path, int seconds) {
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.constData();
}

// The info files of a trash folder whose item is not in its files/.
QByteArrayList infoWithoutItem(const QByteArray& trashFolder) {
    QByteArrayList found;
    for (const QByteArray& file : namesIn(trashFolder + "/info"))
        if (file.endsWith(".trashinfo") && !existsAt(trashFolder + "/files/" + file.chopped(10))) found.append(file);
    return found;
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
    // Where `path` went in the trash, readable in a failure.
    std::string trashedAs(const QByteArray& path) { return trash.moveToTrash(path).value_or("<refused>").toStdString(); }

    const varomint::test::NativeTemporaryDir root;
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


// A trashing, restoring or emptying cut short leaves an info file without its item. The next
// reading of the trash removes it, unless it is so young that its writer may still be at work.
TEST_F(FreedesktopTrashTest, InfoFilesLeftWithoutTheirItemAreSweptWhenTheTrashIsRead) {
    struct Case {
        QByteArray name;
        QByteArray infoContents;
        bool withItem;
        int ageSeconds;
        bool swept;
    };
    const Case cases[] = {
        {"doc4", "", false, 3600, true},  // claimed, then cut off before a byte was written
        {"report.pdf", "[Trash Info]\nPath=report.pdf\nDeletionDate=2026-12-28T10:30:00\n", false, 3600, true},
        {"in-flight", "", false, 0, false},  // another program between its info file and its item
        {"whole", "[Trash Info]\nPath=whole\n", true, 3600, false},
    };
    struct Read {
        const char* what;
        QByteArray trashFolder;
        QByteArray volumeFolder;
        std::function<void(const QString&)> read;
    };
    const Read reads[] = {
        {"listing the home trash", homeTrash(), bytes(home()),
         [this](const QString& folder) { ASSERT_TRUE(trash.entries(folder)); }},
        {"counting a volume's trash", usbTrash(), bytes(usb.root),
         [this](const QString& folder) { EXPECT_EQ(trash.itemCount(folder), 1); }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(r.trashFolder + "/files")));
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(r.trashFolder + "/info")));
        for (const Case& c : cases) {
            const QByteArray info = r.trashFolder + "/info/" + c.name + ".trashinfo";
            writeFile(info, c.infoContents);
            age(info, c.ageSeconds);
            if (c.withItem) writeFile(r.trashFolder + "/files/" + c.name, "item");
        }
        r.read(QFile::decodeName(r.trashFolder));
        for (const Case& c : cases)
            EXPECT_EQ(existsAt(r.trashFolder + "/info/" + c.name + ".trashinfo"), !c.swept) << c.name.constData();
        // The swept names are free again.
        for (const Case& c : cases) {
            if (!c.swept) continue;
            const QByteArray path = r.volumeFolder + '/' + c.name;
            writeFile(path, "new");
            EXPECT_EQ(trashedAs(path), (r.trashFolder + "/files/" + c.name).toStdString());
        }
    }
}

const QByteArrayList kKilledRoundNames{"doc1", "doc2.txt", "doc3", "doc4"};

// Trashing, restoring and emptying in a child killed at moments spread over one round of them:
// once the trash is read again, every info file that had time to be finished has its item, and
// the names of the items that are gone are free.
[[noreturn]] void trashRoundsForever(FreedesktopTrash& trash, const QByteArray& folder, const QString& homeTrash,
                                     int progressFd) {
    for (char round = 0;; ++round) {
        for (const QByteArray& name : kKilledRoundNames) {
            const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0) _exit(2);
            ::close(fd);
            (void)trash.moveToTrash(folder + '/' + name);
        }
        for (const QByteArray& name : kKilledRoundNames) (void)trash.restore(homeTrash, name);
        for (const QByteArray& name : kKilledRoundNames) (void)trash.moveToTrash(folder + '/' + name);
        (void)trash.empty(homeTrash);
        if (::write(progressFd, &round, 1) != 1) _exit(3);
    }
}

TEST_F(FreedesktopTrashTest, AKillAtAnyMomentLeavesNoInfoWithoutItsItemOnceTheTrashIsReadAgain) {
    using Clock = std::chrono::steady_clock;
    const QByteArray folder = bytes(home()) + "/work";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    constexpr int kRounds = 40;
    int leftBehind = 0;  // rounds whose kill left an info file without its item
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(progress[0]);
            trashRoundsForever(trash, folder, QFile::decodeName(homeTrash()), progress[1]);
        }
        ::close(progress[1]);
        const auto nextRound = [&] {
            pollfd pfd{progress[0], POLLIN, 0};
            char done = 0;
            return ::poll(&pfd, 1, 60'000) == 1 && ::read(progress[0], &done, 1) == 1;
        };
        // One round timed, then a kill at a point that moves through the next one from test round to round.
        const bool started = nextRound();
        const Clock::time_point roundStart = Clock::now();
        const bool timed = started && nextRound();
        const Clock::duration oneRound = Clock::now() - roundStart;
        const auto killAt = Clock::now() + oneRound * (2 * round + 1) / (2 * kRounds);
        while (Clock::now() < killAt) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_TRUE(timed) << "the child made no progress";

        if (!infoWithoutItem(homeTrash()).isEmpty()) ++leftBehind;
        for (const QByteArray& file : namesIn(homeTrash() + "/info")) age(homeTrash() + "/info/" + file, 3600);
        ASSERT_TRUE(trash.entries(QFile::decodeName(homeTrash())));
        EXPECT_EQ(infoWithoutItem(homeTrash()).join(' ').toStdString(), "");
        writeFile(folder + "/fresh", "new");
        EXPECT_EQ(trashedAs(folder + "/fresh"), (homeTrash() + "/files/fresh").toStdString());
        for (const QByteArray& name : kKilledRoundNames) {
            if (existsAt(homeTrash() + "/files/" + name)) continue;
            writeFile(folder + '/' + name, "again");
            EXPECT_EQ(trashedAs(folder + '/' + name), (homeTrash() + "/files/" + name).toStdString());
        }
        ASSERT_TRUE(trash.empty(QFile::decodeName(homeTrash())));
    }
    RecordProperty("roundsLeavingAnInfoWithoutItsItem", leftBehind);
}

// Only the home trash may name places anywhere; a volume's entries name places on the volume.
// Restoring walks the path folder by folder and refuses a symbolic link on the way, so what
// comes back lands where the path names, never where a link leads.
TEST_F(FreedesktopTrashTest, EntriesComeBackOnlyWhereTheirPathNamesWithoutFollowingLinks) {
    const QByteArray outside = bytes(root.path()) + "/outside";
    ASSERT_EQ(::mkdir(outside.constData(), 0755), 0);
    ASSERT_EQ(::symlink("..", (bytes(usb.root) + "/sub").constData()), 0);
    ASSERT_EQ(::symlink(outside.constData(), (bytes(home()) + "/linked").constData()), 0);
    struct Case {
        const char* what;
        QByteArray trashFolder;
        QByteArray name;
        QByteArray path;  // as written in the info file
        bool listed;
        QByteArray restoredTo;  // empty: refused
    };
    const Case cases[] = {
        {"an absolute path in a volume's trash", usbTrash(), "z", bytes(root.path()) + "/z", false, ""},
        {"a link on the volume leading off it", usbTrash(), "x", "sub/x", true, ""},
        {"a link on the way in the home trash", homeTrash(), "h", bytes(home()) + "/linked/h", true, ""},
        {"missing folders on a volume", usbTrash(), "y", "deep/er/y", true, bytes(usb.root) + "/deep/er/y"},
        {"missing folders at home", homeTrash(), "a", bytes(home()) + "/docs/a", true, bytes(home()) + "/docs/a"},
    };
    for (const QByteArray& folder : {usbTrash(), homeTrash()}) {
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder + "/files")));
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder + "/info")));
    }
    for (const Case& c : cases) {
        writeFile(c.trashFolder + "/files/" + c.name, "item");
        writeFile(c.trashFolder + "/info/" + c.name + ".trashinfo", "[Trash Info]\nPath=" + c.path + '\n');
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = trash.entries(QFile::decodeName(c.trashFolder));
        ASSERT_TRUE(entries);
        EXPECT_EQ(std::ranges::any_of(*entries, [&](const TrashEntry& e) { return e.name == c.name; }), c.listed);
        const auto restored = trash.restore(QFile::decodeName(c.trashFolder), c.name);
        EXPECT_EQ(restored.value_or("").toStdString(), c.restoredTo.toStdString());
        if (c.restoredTo.isEmpty()) {
            ASSERT_FALSE(restored);
            EXPECT_FALSE(restored.error().text.isEmpty());
            EXPECT_EQ(readFile(c.trashFolder + "/files/" + c.name), "item") << "the refused item stays in the trash";
        } else {
            EXPECT_EQ(readFile(c.restoredTo), "item");
        }
    }
    EXPECT_FALSE(existsAt(bytes(root.path()) + "/z"));
    EXPECT_FALSE(existsAt(bytes(root.path()) + "/media/x"));
    EXPECT_TRUE(namesIn(outside).isEmpty()) << "nothing was put through the link";
}

// A home reached through links (a linked /home, or a home folder that is itself a link) is the
// user's: items under it come back. Links below the home, or on a path outside it, are refused.
TEST(FreedesktopTrashThroughALinkedHome, ItemsUnderTheHomeComeBackAndLinksBelowItStayRefused) {
    const varomint::test::NativeTemporaryDir root;
    const QByteArray base = bytes(root.path());
    ASSERT_TRUE(QDir().mkpath(root.path() + "/data/users/u"));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/outside"));
    ASSERT_EQ(::symlink((base + "/data").constData(), (base + "/linked").constData()), 0);
    ASSERT_EQ(::symlink((base + "/data/users/u").constData(), (base + "/homelink").constData()), 0);
    ASSERT_EQ(::symlink((base + "/outside").constData(), (base + "/data/users/u/inner").constData()), 0);
    struct Case {
        const char* what;
        QByteArray home;
        QByteArray path;  // as written in the info file
        bool restored;
    };
    const Case cases[] = {
        {"a linked folder above the home", base + "/linked/users/u", base + "/linked/users/u/docs/a", true},
        {"a home that is itself a link", base + "/homelink", base + "/homelink/b", true},
        {"the resolved form of a linked home", base + "/homelink", base + "/data/users/u/c", true},
        {"a link below the home", base + "/linked/users/u", base + "/linked/users/u/inner/d", false},
        {"a link on a path outside the home", base + "/homelink", base + "/linked/users/e", false},
    };
    platform::sim::SimVolumes volumes{root.path()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreedesktopTrash trash{volumes, {QFile::decodeName(c.home + "/.local/share/Trash"), ::geteuid(), {}, QFile::decodeName(c.home)}};
        const QByteArray folder = bytes(trash.homeTrash());
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder + "/files")));
        ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder + "/info")));
        writeFile(folder + "/files/item", "item");
        writeFile(folder + "/info/item.trashinfo", "[Trash Info]\nPath=" + c.path + '\n');
        const auto restored = trash.restore(trash.homeTrash(), "item");
        if (c.restored) {
            EXPECT_EQ(restored.value_or("").toStdString(), c.path.toStdString());
            EXPECT_EQ(readFile(c.path), "item");
        } else {
            EXPECT_FALSE(restored);
            EXPECT_EQ(readFile(folder + "/files/item"), "item") << "the refused item stays in the trash";
            (void)trash.empty(trash.homeTrash());
        }
    }
    EXPECT_TRUE(namesIn(base + "/outside").isEmpty()) << "nothing was put through a link below the home";
}

// A volume's trash folder is the user's only when it is no link and the user's own; another
// one is neither counted, listed, restored from nor emptied.
TEST_F(FreedesktopTrashTest, AVolumeTrashFolderThatIsALinkOrAnotherUsersIsLeftAlone) {
    const QByteArray shared = bytes(usb.root) + "/.Trash";
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray elsewhere = bytes(root.path()) + "/elsewhere";
    const uid_t stranger = ::geteuid() + 4242;
    // A trash folder at `path` holding one entry.
    const auto makeTrash = [&](const QByteArray& path) {
        EXPECT_TRUE(QDir().mkpath(QFile::decodeName(path + "/files")));
        EXPECT_TRUE(QDir().mkpath(QFile::decodeName(path + "/info")));
        writeFile(path + "/files/kept", "item");
        writeFile(path + "/info/kept.trashinfo", "[Trash Info]\nPath=kept\n");
    };
    const auto giveAway = [&](const QByteArray& path) {
        const QByteArrayList owned{path + "/files/kept", path + "/info/kept.trashinfo", path + "/files", path + "/info", path};
        for (const QByteArray& p : owned)
            if (::lchown(p.constData(), stranger, stranger) != 0) return false;
        return true;
    };
    struct Case {
        const char* what;
        bool givenAway;  // another user's: only the superuser can set that up
        std::function<bool()> prepare;
        QByteArray trashFolder;
        QByteArray holding;  // where the entry really lies
    };
    const Case cases[] = {
        {"a link to a trash folder", false,
         [&] { makeTrash(elsewhere); return ::symlink(elsewhere.constData(), usbTrash().constData()) == 0; }, usbTrash(),
         elsewhere},
        {"another user's folder", true, [&] { makeTrash(usbTrash()); return giveAway(usbTrash()); }, usbTrash(), usbTrash()},
        {"a link in a sticky shared folder", false,
         [&] {
             makeTrash(elsewhere);
             return ::mkdir(shared.constData(), 01777) == 0 && ::chmod(shared.constData(), 01777) == 0 &&
                    ::symlink(elsewhere.constData(), (shared + '/' + uid).constData()) == 0;
         },
         shared + '/' + uid, elsewhere},
        {"another user's folder in a sticky shared folder", true,
         [&] {
             makeTrash(shared + '/' + uid);
             return ::chmod(shared.constData(), 01777) == 0 && giveAway(shared + '/' + uid);
         },
         shared + '/' + uid, shared + '/' + uid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.givenAway && ::geteuid() != 0) continue;
        QDir(QFile::decodeName(shared)).removeRecursively();
        ::unlink(usbTrash().constData());
        QDir(QFile::decodeName(usbTrash())).removeRecursively();
        QDir(QFile::decodeName(elsewhere)).removeRecursively();
        ASSERT_TRUE(c.prepare()) << std::strerror(errno);
        ASSERT_EQ(bytes(trash.volumeTrash(usb.root)), c.trashFolder);
        const QString folder = QFile::decodeName(c.trashFolder);
        EXPECT_EQ(trash.itemCount(folder), 0);
        const auto entries = trash.entries(folder);
        EXPECT_TRUE(!entries || entries->isEmpty());
        EXPECT_FALSE(trash.restore(folder, "kept"));
        EXPECT_FALSE(existsAt(bytes(usb.root) + "/kept"));
        (void)trash.empty(folder);
        EXPECT_EQ(readFile(c.holding + "/files/kept").toStdString(), "item");
        EXPECT_TRUE(existsAt(c.holding + "/info/kept.trashinfo"));
    }
}

}  // namespace

namespace {

// On the real mount table: a folder whose name is not UTF-8 is still found on the home
// trash's device, not sent to a trash at the top of some other volume.
TEST(FreedesktopTrashOnRealVolumes, ItemsUnderFoldersNamedInOtherEncodingsStayInTheHomeTrash) {
    const varomint::test::NativeTemporaryDir root;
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
