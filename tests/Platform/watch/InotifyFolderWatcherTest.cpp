#include "../exec/ExecutorHarness.h"

#include "Platform/exec/Queue.h"
#include "Platform/files/NativePath.h"
#include "Platform/watch/InotifyFolderWatcher.h"

#include <QDir>
#include <QFile>
#include "support/NativeTemporaryDir.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::testing {
namespace {

using namespace std::chrono_literals;

class InotifyFolderWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("watched/sub"));
        ASSERT_TRUE(touch("watched/old.txt"));
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    bool touch(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }
    std::optional<Subscription> watch(const QString& name, std::optional<Duration> latency = {}) {
        auto count = [this] { ++events; };
        return latency ? watcher.watchTree(path(name), *latency, count) : watcher.watchNode(path(name), count);
    }
    // Whether at least one more event arrives after `change` succeeds.
    bool reported(const std::function<bool()>& change) {
        const int before = events;
        if (!change()) return false;
        return harness.driveUntil([&] { return events > before; }, 2s);
    }

    varomint::test::NativeTemporaryDir dir;
    RealHarness harness;
    InotifyFolderWatcher watcher{harness.exec().main()};
    int events = 0;
};

TEST_F(InotifyFolderWatcherTest, ChangesToTheDirectEntriesAreReported) {
    auto subscription = watch("watched");
    ASSERT_TRUE(subscription);
    const struct {
        const char* name;
        std::function<bool()> change;
    } changes[] = {
        {"a file created", [&] { return touch("watched/new.txt"); }},
        {"a file renamed", [&] { return QFile::rename(path("watched/new.txt"), path("watched/renamed.txt")); }},
        {"a file removed", [&] { return QFile::remove(path("watched/renamed.txt")); }},
        {"a folder made", [&] { return QDir(path("watched")).mkdir("made"); }},
        {"an entry moved in", [&] { return touch("outside.txt") && QFile::rename(path("outside.txt"), path("watched/in.txt")); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reported(c.change));
    }
}

TEST_F(InotifyFolderWatcherTest, TheWatchedFolderGoingAwayIsReportedAndEndsQuietly) {
    // Empty folders, so that only the folder's own removal or rename can be what is reported.
    const struct {
        const char* name;
        std::function<bool()> change;
    } ends[] = {
        {"removed", [&] { return QDir(path("watched")).rmdir("sub"); }},
        {"renamed", [&] { return QDir(path("watched")).rename("sub", "elsewhere"); }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        SetUp();
        auto subscription = watch("watched/sub");
        ASSERT_TRUE(subscription);
        EXPECT_TRUE(reported(e.change));
        harness.pass(20ms);  // the kernel drops the watch; reading on must not fail
        subscription->cancel();
        harness.pass(20ms);
        QDir(path("watched/elsewhere")).removeRecursively();
    }
}

TEST_F(InotifyFolderWatcherTest, OnlyAnExistingFolderCanBeWatched) {
    EXPECT_FALSE(watch("missing"));
    EXPECT_FALSE(watch("watched/old.txt"));
    EXPECT_FALSE(watch("missing", 200ms));
}

TEST_F(InotifyFolderWatcherTest, ATreeWatchSeesDeepChangesAndFoldersMadeAfterItStarted) {
    auto subscription = watch("watched", 10ms);
    ASSERT_TRUE(subscription);
    EXPECT_TRUE(reported([&] { return touch("watched/sub/deep.txt"); }));
    EXPECT_TRUE(reported([&] { return QDir(path("watched")).mkpath("later"); }));
    harness.pass(30ms);  // past the latency, so the next change is not held back
    EXPECT_TRUE(reported([&] { return touch("watched/later/x.txt"); }));
}

// Folders are found by the bytes of their names: a root or a folder below it whose name is not
// UTF-8 is watched as any other.
TEST_F(InotifyFolderWatcherTest, FoldersWhoseNamesAreNotUtf8AreWatched) {
    const QByteArray base = QFile::encodeName(dir.path());
    const auto made = [&](const QByteArray& name) { return ::mkdir((base + '/' + name).constData(), 0700) == 0; };
    const auto created = [&](const QByteArray& name) {
        const int fd = ::open((base + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0 && ::close(fd) == 0;
    };
    ASSERT_TRUE(made("caf\xe9"));
    ASSERT_TRUE(made("caf\xe9/a\xff"));
    ASSERT_TRUE(made("watched/b\xfe"));
    const struct {
        const char* what;
        QByteArray folder;
        std::optional<Duration> latency;
        QByteArray change;  // a file made below the folder
    } cases[] = {
        {"the folder", "caf\xe9", {}, "caf\xe9/new"},
        {"a tree's root", "caf\xe9", 10ms, "caf\xe9/a\xff/deep"},
        {"a folder inside a tree", "watched", 10ms, "watched/b\xfe/deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto subscription = watch(pathFromNative(c.folder), c.latency);
        ASSERT_TRUE(subscription);
        EXPECT_TRUE(reported([&] { return created(c.change); }));
        subscription->cancel();
        harness.pass(30ms);  // past the latency, so nothing of this case is reported in the next
    }
}

TEST_F(InotifyFolderWatcherTest, NoEventArrivesAfterCancelling) {
    auto subscription = watch("watched");
    ASSERT_TRUE(subscription);
    ASSERT_TRUE(touch("watched/a"));
    subscription->cancel();  // with the event still unread
    harness.pass(50ms);
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace platform::testing
