#include "Platform/files/FileErrors.h"
#include "Platform/files/RealFileSystem.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <cerrno>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Error;
using platform::RealFileSystem;

class RealFileSystemTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    void put(const QString& name, const QByteArray& data) { ASSERT_TRUE(fs.createFile(path(name), data)); }
    QByteArray contents(const QString& name) const {
        auto r = fs.read(path(name));
        return r ? *r : QByteArray("<unreadable>");
    }
    unsigned mode(const QString& name) const { return fs.attributes(path(name)).value().permissions; }

    QTemporaryDir dir;
    RealFileSystem fs;
};

template <typename T>
qint64 codeOf(const platform::Result<T>& r) {
    return r ? 0 : r.error().code;
}

TEST(FileErrors, SystemErrorsMapToCocoaCodesByDirection) {
    struct Case {
        int err;
        qint64 reading, writing;
    };
    const Case cases[] = {
        {ENOENT, 260, 4}, {ENOTDIR, 260, 4}, {EACCES, 257, 513}, {EPERM, 257, 513},
        {EEXIST, 256, 516}, {ENOSPC, 256, 640}, {EFBIG, 263, 640}, {EIO, 256, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Error r = platform::fileReadError(c.err, "/x");
        const Error w = platform::fileWriteError(c.err, "/x");
        EXPECT_EQ(r.domain, "NSCocoaErrorDomain");
        EXPECT_EQ(r.code, c.reading);
        EXPECT_EQ(w.code, c.writing);
        EXPECT_TRUE(w.text.contains("/x"));
    }
}

TEST_F(RealFileSystemTest, FailuresCarryCocoaCodes) {
    put("file", "x");
    ASSERT_TRUE(fs.createDirectory(path("folder")));
    struct Case {
        const char* what;
        std::function<qint64()> run;
        qint64 code;
    };
    const Case cases[] = {
        {"read missing", [&] { return codeOf(fs.read(path("missing"))); }, 260},
        {"list missing", [&] { return codeOf(fs.list(path("missing"))); }, 260},
        {"attributes missing", [&] { return codeOf(fs.attributes(path("missing"))); }, 260},
        {"link target of a file", [&] { return codeOf(fs.destinationOfSymbolicLink(path("file"))); }, 256},
        {"read over the limit", [&] { return codeOf(fs.read(path("file"), 0)); }, 263},
        {"create in missing folder", [&] { return codeOf(fs.createFile(path("missing/f"), "x")); }, 4},
        {"atomic write in missing folder", [&] { return codeOf(fs.writeAtomically(path("missing/f"), "x")); }, 4},
        {"remove missing", [&] { return codeOf(fs.remove(path("missing"))); }, 4},
        {"append to missing", [&] { return codeOf(fs.openForAppend(path("missing"))); }, 4},
        {"move onto existing", [&] { return codeOf(fs.move(path("folder"), path("file"))); }, 516},
        {"copy onto existing", [&] { return codeOf(fs.copy(path("folder"), path("file"))); }, 516},
        {"folder over a file", [&] { return codeOf(fs.createDirectory(path("file"))); }, 516},
        {"link over a file", [&] { return codeOf(fs.createSymbolicLink(path("file"), "/")); }, 516},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.code);
    }
    EXPECT_EQ(contents("file"), "x");
    EXPECT_EQ(fs.isDirectory(path("folder")), true);
}

TEST_F(RealFileSystemTest, PermissionDeniedIs257WhenReadingAnd513WhenWriting) {
    if (::geteuid() == 0) GTEST_SKIP() << "root is never denied; FileErrors covers the mapping";
    put("locked", "x");
    ASSERT_TRUE(fs.setPermissions(path("locked"), 0));
    EXPECT_EQ(codeOf(fs.read(path("locked"))), 257);
    EXPECT_EQ(codeOf(fs.openForAppend(path("locked"))), 513);
}

TEST_F(RealFileSystemTest, ReadHonoursTheSizeLimitExactly) {
    put("ten", QByteArray(10, 'a'));
    EXPECT_EQ(fs.read(path("ten"), 10).value().size(), 10);
    EXPECT_EQ(codeOf(fs.read(path("ten"), 9)), 263);
    EXPECT_EQ(fs.read(path("ten")).value(), QByteArray(10, 'a'));
}

TEST_F(RealFileSystemTest, AtomicWriteReplacesWholeKeepsModeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(fs.writeAtomically(path("settings.plist"), "first"));
    EXPECT_EQ(contents("settings.plist"), "first");
    ASSERT_TRUE(fs.setPermissions(path("settings.plist"), 0600));
    ASSERT_TRUE(fs.writeAtomically(path("settings.plist"), "second, longer"));
    EXPECT_EQ(contents("settings.plist"), "second, longer");
    EXPECT_EQ(mode("settings.plist"), 0600u);
    EXPECT_EQ(fs.list(dir.path()).value(), QStringList{"settings.plist"});
}

TEST_F(RealFileSystemTest, AtomicWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    // A settings file kept in a dotfiles folder, reached by an absolute link, a relative link,
    // and a chain of two; and a link whose target does not exist yet.
    ASSERT_TRUE(fs.createDirectory(path("dotfiles")));
    put("dotfiles/settings.plist", "old");
    ASSERT_TRUE(fs.setPermissions(path("dotfiles/settings.plist"), 0600));
    ASSERT_TRUE(fs.createSymbolicLink(path("absolute.plist"), path("dotfiles/settings.plist")));
    ASSERT_TRUE(fs.createSymbolicLink(path("relative.plist"), QStringLiteral("dotfiles/settings.plist")));
    ASSERT_TRUE(fs.createSymbolicLink(path("chain.plist"), QStringLiteral("relative.plist")));
    ASSERT_TRUE(fs.createSymbolicLink(path("dangling.plist"), QStringLiteral("dotfiles/new.plist")));
    for (const char* link : {"absolute.plist", "relative.plist", "chain.plist"}) {
        const QByteArray text = QByteArray("written through ") + link;
        ASSERT_TRUE(fs.writeAtomically(path(link), text)) << link;
        EXPECT_TRUE(fs.attributes(path(link)).value().isSymbolicLink) << link;
        EXPECT_EQ(contents("dotfiles/settings.plist"), text) << link;
        EXPECT_EQ(mode("dotfiles/settings.plist"), 0600u) << link;
    }
    ASSERT_TRUE(fs.writeAtomically(path("dangling.plist"), "created"));
    EXPECT_TRUE(fs.attributes(path("dangling.plist")).value().isSymbolicLink);
    EXPECT_EQ(contents("dotfiles/new.plist"), "created");
    EXPECT_EQ(fs.list(path("dotfiles")).value(), (QStringList{"new.plist", "settings.plist"}));

    // Links that lead back to themselves fail, leaving everything as it was.
    ASSERT_TRUE(fs.createSymbolicLink(path("loop.plist"), QStringLiteral("loop.plist")));
    EXPECT_FALSE(fs.writeAtomically(path("loop.plist"), "never"));
    EXPECT_TRUE(fs.attributes(path("loop.plist")).value().isSymbolicLink);
}

TEST_F(RealFileSystemTest, AtomicWriteFailureLeavesTheOldFileAndNoLeftovers) {
    put("target", "old");
    // A folder cannot be renamed over by a file: the write fails after the temporary is made.
    ASSERT_TRUE(fs.createDirectory(path("busy")));
    put("busy/inside", "keep");
    EXPECT_FALSE(fs.writeAtomically(path("busy"), "new"));
    EXPECT_EQ(fs.list(dir.path()).value(), (QStringList{"busy", "target"}));
    EXPECT_EQ(contents("target"), "old");
}

TEST_F(RealFileSystemTest, ReadersSeeTheOldOrTheNewFileNeverAPart) {
    const QByteArray small(4096, 'a'), large(65536 * 4, 'b');
    ASSERT_TRUE(fs.writeAtomically(path("f"), small));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i) (void)fs.writeAtomically(path("f"), i % 2 ? small : large);
        done = true;
    });
    int torn = 0;
    while (!done) {
        const auto data = fs.read(path("f"));
        if (!data || (*data != small && *data != large)) ++torn;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

TEST_F(RealFileSystemTest, RemoveDeletesATreeButNotWhatItsLinksPointTo) {
    put("outside", "precious");
    ASSERT_TRUE(fs.createDirectory(path("tree/sub")));
    put("tree/sub/file", "x");
    ASSERT_TRUE(fs.createSymbolicLink(path("tree/link"), path("outside")));
    ASSERT_TRUE(fs.createSymbolicLink(path("tree/folderLink"), dir.path()));
    ASSERT_TRUE(fs.remove(path("tree")));
    EXPECT_FALSE(fs.exists(path("tree")));
    EXPECT_EQ(contents("outside"), "precious");
}

TEST_F(RealFileSystemTest, CopyKeepsTreeModesAndLinksAsLinks) {
    ASSERT_TRUE(fs.createDirectory(path("src/sub")));
    put("src/sub/file", "data");
    ASSERT_TRUE(fs.setPermissions(path("src/sub/file"), 0640));
    ASSERT_TRUE(fs.createSymbolicLink(path("src/link"), "sub/file"));
    ASSERT_TRUE(fs.copy(path("src"), path("dst")));
    EXPECT_EQ(contents("dst/sub/file"), "data");
    EXPECT_EQ(mode("dst/sub/file"), 0640u);
    EXPECT_TRUE(fs.attributes(path("dst/link")).value().isSymbolicLink);
    EXPECT_EQ(fs.destinationOfSymbolicLink(path("dst/link")).value(), "sub/file");
    EXPECT_EQ(contents("src/sub/file"), "data");
}

TEST_F(RealFileSystemTest, MoveRenamesAndNeverReplaces) {
    put("a", "A");
    put("b", "B");
    EXPECT_EQ(codeOf(fs.move(path("a"), path("b"))), 516);
    EXPECT_EQ(contents("a"), "A");
    EXPECT_EQ(contents("b"), "B");
    ASSERT_TRUE(fs.move(path("a"), path("c")));
    EXPECT_FALSE(fs.exists(path("a")));
    EXPECT_EQ(contents("c"), "A");
}

TEST_F(RealFileSystemTest, ListIsSortedWithoutDotEntries) {
    for (const char* name : {"b", "a", ".hidden", "C"}) put(name, "");
    ASSERT_TRUE(fs.createDirectory(path("d")));
    EXPECT_EQ(fs.list(dir.path()).value(), (QStringList{".hidden", "C", "a", "b", "d"}));
    EXPECT_EQ(fs.directoryEntryCount(dir.path()).value(), 5);
}

TEST_F(RealFileSystemTest, CreateDirectoryMakesAncestorsAndAppliesModeToTheLast) {
    ASSERT_TRUE(fs.createDirectory(path("x/y/z/"), 0700));
    EXPECT_EQ(mode("x/y/z"), 0700u);
    EXPECT_TRUE(fs.isDirectory(path("x/y")).value());
    EXPECT_TRUE(fs.createDirectory(path("x/y")));  // existing is fine
}

TEST_F(RealFileSystemTest, AppendWritesAtTheEnd) {
    put("log", "one\n");
    auto file = fs.openForAppend(path("log"));
    ASSERT_TRUE(file);
    ASSERT_TRUE((*file)->write("two\n"));
    ASSERT_TRUE((*file)->synchronize());
    (*file)->close();
    EXPECT_FALSE((*file)->write("after close"));
    EXPECT_EQ(contents("log"), "one\ntwo\n");
}

TEST_F(RealFileSystemTest, AttributesDescribeTheEntryItselfAndExistsFollowsLinks) {
    put("file", "12345");
    ASSERT_TRUE(fs.createSymbolicLink(path("dangling"), path("nowhere")));
    ASSERT_TRUE(fs.createSymbolicLink(path("toFile"), path("file")));
    const auto file = fs.attributes(path("file")).value();
    EXPECT_EQ(file.size, 5);
    EXPECT_FALSE(file.isSymbolicLink);
    EXPECT_TRUE(file.modified.isValid());
    EXPECT_EQ(file.modified.timeSpec(), Qt::UTC);
    EXPECT_TRUE(fs.attributes(path("toFile")).value().isSymbolicLink);
    EXPECT_TRUE(fs.attributes(path("dangling")).value().isSymbolicLink);
    EXPECT_FALSE(fs.exists(path("dangling")));
    EXPECT_EQ(fs.isDirectory(path("dangling")), std::nullopt);
    EXPECT_TRUE(fs.exists(path("toFile")));
    EXPECT_EQ(fs.isDirectory(dir.path()), true);
}

TEST_F(RealFileSystemTest, RegularFilesAreTheEntryItself) {
    put("notes.txt", "plain words");
    ASSERT_TRUE(fs.createDirectory(path("Sub")));
    ASSERT_TRUE(fs.createSymbolicLink(path("toNotes"), path("notes.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    const struct {
        const char* name;
        bool regular;
    } cases[] = {{"notes.txt", true}, {"Sub", false}, {"toNotes", false}, {"pipe", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs.attributes(path(c.name)).value().isRegularFile, c.regular);
    }
}

}  // namespace

namespace {

// Paths from outside (a stored image path): only regular files within the cap are read, and a
// FIFO is refused at once instead of waiting for a writer.
TEST_F(RealFileSystemTest, ReadRegularFileTakesOnlyRegularFilesWithinTheCap) {
    put(QStringLiteral("small"), "12345");
    ASSERT_TRUE(fs.createSymbolicLink(path(QStringLiteral("link")), path(QStringLiteral("small"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
    struct Case {
        const char* what;
        QString path;
        qint64 cap;
        qint64 code;  // 0: read
    };
    const Case cases[] = {
        {"regular file", path(QStringLiteral("small")), 5, 0},
        {"link to a regular file", path(QStringLiteral("link")), 5, 0},
        {"over the cap", path(QStringLiteral("small")), 4, platform::kFileReadTooLarge},
        {"missing", path(QStringLiteral("gone")), 5, platform::kFileReadNoSuchFile},
        {"FIFO", path(QStringLiteral("fifo")), 5, -1},
        {"device", QStringLiteral("/dev/zero"), 5, -1},
        {"directory", dir.path(), 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = fs.readRegularFile(c.path, c.cap);
        if (c.code == 0) {
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, "12345");
        } else {
            ASSERT_FALSE(r);
            if (c.code > 0) {
                EXPECT_EQ(r.error().code, c.code);
            }
        }
    }
}

}  // namespace

namespace {

// Free space and volumes are what copies are checked against before they are made.
TEST_F(RealFileSystemTest, FreeSpaceAndVolumesAreThoseOfTheEntrysFileSystem) {
    put("a", "1");
    ASSERT_TRUE(fs.createDirectory(path("sub")));
    const auto available = fs.availableSpace(path("sub"));
    ASSERT_TRUE(available);
    EXPECT_GT(*available, 0);
    EXPECT_EQ(codeOf(fs.availableSpace(path("missing/deeper"))), 260);

    EXPECT_EQ(fs.attributes(path("a"))->device, fs.attributes(path("sub"))->device);
    EXPECT_NE(fs.attributes(path("a"))->device, fs.attributes(QStringLiteral("/proc/self"))->device);
}

}  // namespace

namespace {

TEST_F(RealFileSystemTest, ResolvedPathsFollowEveryLinkAlongThePath) {
    ASSERT_TRUE(fs.createDirectory(path("real/deep")));
    put("real/deep/file", "x");
    ASSERT_TRUE(fs.createSymbolicLink(path("hop"), path("real")));
    ASSERT_TRUE(fs.createSymbolicLink(path("real/deep/alias"), "file"));
    const QString expected = QFileInfo(path("real/deep/file")).canonicalFilePath();
    for (const QString& through : {path("real/deep/file"), path("hop/deep/file"), path("hop/deep/alias"),
                                   path("hop/deep/../deep/file")}) {
        EXPECT_EQ(fs.resolvedPath(through).value_or("<failed>"), expected) << through.toStdString();
    }
    EXPECT_EQ(codeOf(fs.resolvedPath(path("hop/missing"))), 260);
}

}  // namespace
