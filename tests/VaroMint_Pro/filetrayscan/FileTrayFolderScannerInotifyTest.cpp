#include "ScannerFixture.h"

#include "Platform/files/NativePath.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"
#include "fixtures/x11/MainLoop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varomint {
namespace {

using namespace std::chrono_literals;
using filetrayscan_test::ScannerFixture;

// The kernel's watch on a real folder: its events reach the scanner through the main queue,
// whose time the test moves on while the event loop runs.
class FileTrayFolderScannerInotifyTest : public ScannerFixture {
protected:
    bool settles(const std::function<bool()>& done) {
        return test::pumpMainLoopUntil(
            [&] {
                sim.exec().advance(50ms);
                return done();
            },
            5s);
    }

    platform::InotifyFolderWatcher inotify{sim.exec().main()};
    std::shared_ptr<FileTrayFolderScanner> scanner = FileTrayFolderScanner::make(
        sim.platform(), inotify, folderUrl(), FolderSortOrder::name, FolderSortDirection::descending, 12);
};

TEST_F(FileTrayFolderScannerInotifyTest, FilesWrittenRenamedAndDeletedAreFollowed) {
    makeFile("first.txt", 5);
    scanner->scan();
    scanner->startMonitoring();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(scanner->isMonitoring());
    ASSERT_EQ(names(scanner->files()), QStringList{"first.txt"});

    makeFile("second.txt", 1);
    EXPECT_TRUE(settles([&] { return names(scanner->files()) == QStringList{"first.txt", "second.txt"}; }));
    ASSERT_TRUE(QFile::rename(folder() + "/first.txt", folder() + "/renamed.txt"));
    EXPECT_TRUE(settles([&] { return names(scanner->files()) == QStringList{"renamed.txt", "second.txt"}; }));
    ASSERT_TRUE(QFile::remove(folder() + "/second.txt"));
    EXPECT_TRUE(settles([&] { return names(scanner->files()) == QStringList{"renamed.txt"}; }));
}

// A pinned folder whose name is not UTF-8 is listed and followed by its own bytes.
TEST_F(FileTrayFolderScannerInotifyTest, AFolderWhoseNameIsNotUtf8IsFollowed) {
    const QByteArray raw = QFile::encodeName(sim.sandbox()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(raw.constData(), 0700), 0);
    const auto created = [&](const char* name) {
        const int fd = ::open((raw + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0 && ::close(fd) == 0;
    };
    ASSERT_TRUE(created("first.txt"));
    auto s = FileTrayFolderScanner::make(sim.platform(), inotify, platform::fileUrl(platform::pathFromNative(raw)),
                                         FolderSortOrder::name, FolderSortDirection::descending, 12);
    s->scan();
    s->startMonitoring();
    sim.exec().runUntilIdle();
    ASSERT_TRUE(s->isMonitoring());
    ASSERT_EQ(names(s->files()), QStringList{"first.txt"});
    ASSERT_TRUE(created("second.txt"));
    EXPECT_TRUE(settles([&] { return names(s->files()) == QStringList{"first.txt", "second.txt"}; }));
    s->stopMonitoring();
}

TEST_F(FileTrayFolderScannerInotifyTest, TheFolderRenamedOrRemovedUnderTheWatchEmptiesTheList) {
    struct Case {
        const char* name;
        std::function<bool(const QString&)> takeAway;
    };
    const Case cases[] = {
        {"renamed", [](const QString& path) { return QDir().rename(path, path + " moved"); }},
        {"removed", [](const QString& path) { return QDir(path).removeRecursively(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(folder(c.name)));
        makeFile("kept.txt", 1, 1, c.name);
        auto s = FileTrayFolderScanner::make(sim.platform(), inotify, folderUrl(c.name), FolderSortOrder::name,
                                             FolderSortDirection::descending, 12);
        s->scan();
        s->startMonitoring();
        sim.exec().runUntilIdle();
        ASSERT_EQ(names(s->files()), QStringList{"kept.txt"});
        ASSERT_TRUE(c.takeAway(folder(c.name)));
        EXPECT_TRUE(settles([&] { return s->files().isEmpty(); }));
        s->stopMonitoring();
    }
}

}  // namespace
}  // namespace varomint
