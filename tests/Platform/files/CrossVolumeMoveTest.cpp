#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/CopyIntoPlace.h"
#include "Platform/files/RealFileSystem.h"

#include "fixtures/kills/KilledWork.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::RealFileSystem;

// Large enough that a copy between two file systems takes a while to cut into.
constexpr qsizetype kPayloadBytes = 24 * 1024 * 1024;
constexpr int kKills = 100;

// Bytes whose every part differs, so a copy cut short or shifted never compares equal.
QByteArray payload() {
    QByteArray data(kPayloadBytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) data[i] = char((i * 131) ^ (i >> 12));
    return data;
}

class CrossVolumeMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        struct stat here {}, there {};
        if (!local.isValid() || !other.isValid() || ::stat(QFile::encodeName(local.path()).constData(), &here) != 0 ||
            ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
            GTEST_SKIP() << "no second file system";
    }

    QTemporaryDir local;
    QTemporaryDir other{QStringLiteral("/dev/shm/varomint-cross-volume-XXXXXX")};
    RealFileSystem fs;
};

TEST_F(CrossVolumeMoveTest, AFileMoveKilledAtAnyMomentLosesNothingAndLeavesNothingBesideIt) {
    const QByteArray data = payload();
    const QString source = local.path() + QStringLiteral("/Film.bin");
    const QString destination = other.path() + QStringLiteral("/Film.bin");
    const auto move = [&] { (void)fs.move(source, destination); };
    ASSERT_TRUE(fs.createFile(source, data));
    const std::chrono::microseconds whole = killtest::durationOf(move);
    ASSERT_TRUE(fs.read(destination).value_or(QByteArray()) == data);
    ASSERT_TRUE(fs.remove(destination));
    ASSERT_TRUE(fs.createFile(source, data));

    const auto expectNothingLost = [&] {
        const bool moved = fs.exists(destination);
        if (moved) {
            EXPECT_TRUE(fs.read(destination).value_or(QByteArray()) == data) << "a part under the final name";
        } else {
            EXPECT_TRUE(fs.read(source).value_or(QByteArray()) == data) << "neither copy is whole";
        }
        const QStringList left = fs.list(other.path()).value_or(QStringList());
        EXPECT_EQ(left, moved ? QStringList{QStringLiteral("Film.bin")} : QStringList()) << left.join(u' ').toStdString();
        if (moved) {
            ASSERT_TRUE(fs.remove(destination));
        }
        if (!fs.exists(source)) {
            ASSERT_TRUE(fs.createFile(source, data));
        }
    };
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_NE(killtest::runKilledAfter(move, whole * kill / kKills), killtest::Ending::failed);
        expectNothingLost();
    }
    // Kills aimed at points of the copy's progress show that they do land inside copies.
    int cutShort = 0;
    for (int tenth = 0; tenth < 10; ++tenth) {
        SCOPED_TRACE(tenth);
        const long long bytes = data.size() * tenth / 10 + 1;
        const killtest::Ending ending = killtest::runKilledWhen(
            move, [&](pid_t child) { return killtest::largestFileHeldIn(child, other.path().toStdString()) >= bytes; });
        ASSERT_NE(ending, killtest::Ending::failed);
        if (ending == killtest::Ending::killed) ++cutShort;
        expectNothingLost();
    }
    EXPECT_GE(cutShort, 5);
}

TEST_F(CrossVolumeMoveTest, AFolderMoveKilledAtAnyMomentLosesNothingAndItsLeftoverGoesWithTheNextMove) {
    constexpr int kFiles = 24;
    const QByteArray data = payload().left(kPayloadBytes / kFiles);
    const QString source = local.path() + QStringLiteral("/Album");
    const QString destination = other.path() + QStringLiteral("/Album");
    const auto makeSource = [&] {
        ASSERT_TRUE(fs.createDirectory(source));
        for (int i = 0; i < kFiles; ++i) ASSERT_TRUE(fs.createFile(source + QStringLiteral("/%1.bin").arg(i), data));
    };
    const auto isWhole = [&](const QString& folder) {
        if (fs.list(folder).value_or(QStringList()).size() != kFiles) return false;
        for (int i = 0; i < kFiles; ++i)
            if (fs.read(folder + QStringLiteral("/%1.bin").arg(i)).value_or(QByteArray()) != data) return false;
        return true;
    };
    const auto temporaries = [&] {
        QStringList found;
        for (const QString& entry : fs.list(other.path()).value_or(QStringList()))
            if (entry != QStringLiteral("Album")) found.append(entry);
        return found;
    };
    const auto move = [&] { (void)fs.move(source, destination); };
    makeSource();
    const std::chrono::microseconds whole = killtest::durationOf(move);
    ASSERT_TRUE(isWhole(destination));
    ASSERT_TRUE(fs.remove(destination));

    int stranded = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        if (!fs.exists(source)) {
            makeSource();
        }
        // Each killed child draws names of its own, as the program started anew would.
        (void)QRandomGenerator::global()->generate64();
        ASSERT_NE(killtest::runKilledAfter(move, whole * kill / kKills), killtest::Ending::failed);
        if (fs.exists(destination)) {
            EXPECT_TRUE(isWhole(destination)) << "a part under the final name";
            ASSERT_TRUE(fs.remove(destination));
            // The kill may have cut the original's removal short.
            if (fs.exists(source)) {
                ASSERT_TRUE(fs.remove(source));
            }
        } else {
            EXPECT_TRUE(isWhole(source)) << "neither copy is whole";
        }
        // A move that got as far as writing first took away what the kills before it left.
        const QStringList left = temporaries();
        EXPECT_LE(left.size(), 1) << left.join(u' ').toStdString();
        for (const QString& entry : left) EXPECT_EQ(platform::atomicWriteTarget(entry), QStringLiteral("Album"));
        stranded += int(left.size());
    }
    EXPECT_GE(stranded, kKills / 10);  // the kills landed inside copies

    if (!fs.exists(source)) {
        makeSource();
    }
    ASSERT_TRUE(fs.move(source, destination));
    EXPECT_TRUE(isWhole(destination));
    EXPECT_EQ(temporaries(), QStringList());
}

TEST_F(CrossVolumeMoveTest, AMoveRemovesTheOriginalOnlyOnceTheCopyAndItsNameAreOnTheDisk) {
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/Notes.txt"), "notes"));
    ASSERT_TRUE(fs.createDirectory(local.path() + QStringLiteral("/Project/src")));
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/Project/README"), "read me"));
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/Project/src/main.cpp"), "int main() {}"));
    ASSERT_TRUE(fs.createSymbolicLink(local.path() + QStringLiteral("/Project/latest"), QStringLiteral("src/main.cpp")));
    struct Sync {
        dev_t device;
        ino_t inode;
        bool sourceThere, destinationThere;
    };
    for (const char* name : {"Notes.txt", "Project"}) {
        SCOPED_TRACE(name);
        const QString source = local.path() + u'/' + QLatin1StringView(name);
        const QString destination = other.path() + u'/' + QLatin1StringView(name);
        std::vector<Sync> syncs;
        RealFileSystem watched([&](int descriptor) {
            struct stat st {};
            if (::fstat(descriptor, &st) == 0) syncs.push_back({st.st_dev, st.st_ino, fs.exists(source), fs.exists(destination)});
            return ::fsync(descriptor);
        });
        ASSERT_TRUE(watched.move(source, destination));
        ASSERT_FALSE(fs.exists(source));
        const auto synced = [&](const QString& path, bool named) {
            struct stat st {};
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
            return std::ranges::any_of(syncs, [&](const Sync& s) {
                return s.device == st.st_dev && s.inode == st.st_ino && s.sourceThere && s.destinationThere == named;
            });
        };
        // Every file and folder of the copy reached the disk before it took its name...
        QStringList copied{destination};
        for (qsizetype i = 0; i < copied.size(); ++i) {
            const QString path = copied[i];
            const auto attributes = fs.attributes(path);
            ASSERT_TRUE(attributes);
            if (attributes->isSymbolicLink) continue;
            EXPECT_TRUE(synced(path, false)) << path.toStdString();
            if (attributes->isDirectory)
                for (const QString& entry : fs.list(path).value_or(QStringList())) copied.append(path + u'/' + entry);
        }
        // ...and the name itself did before the original went.
        EXPECT_TRUE(synced(other.path(), true));
    }
}

// Stops a copy at its first flush to the disk, after it has begun writing: the mark it leaves
// tells the test it is there.
RealFileSystem stoppedAtFirstFlush(const QString& mark) {
    return RealFileSystem([mark](int) {
        ::close(::open(QFile::encodeName(mark).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
        for (;;) ::pause();
        return 0;
    });
}

TEST_F(CrossVolumeMoveTest, TheNextCopyIntoAFolderRemovesWhatAKilledCopyLeftButNotWhatALiveOneWrites) {
    ASSERT_TRUE(fs.createDirectory(local.path() + QStringLiteral("/Album")));
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/Album/1.jpg"), "one"));
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/Photo.jpg"), "photo"));
    const QString mark = local.path() + QStringLiteral("/stopped");
    const auto copyStopped = [&](const QString& name) {
        return [&, name] {
            RealFileSystem stopped = stoppedAtFirstFlush(mark);
            (void)stopped.copy(local.path() + QStringLiteral("/Album"), other.path() + u'/' + name);
        };
    };
    const auto leftFor = [&](const QString& name) {
        return std::ranges::count_if(fs.list(other.path()).value_or(QStringList()), [&](const QString& entry) {
            return platform::atomicWriteTarget(entry) == name;
        });
    };
    const auto stoppedNow = [&](pid_t) { return QFile::exists(mark); };
    ASSERT_EQ(killtest::runKilledWhen(copyStopped(QStringLiteral("Killed")), stoppedNow), killtest::Ending::killed);
    ASSERT_TRUE(QFile::remove(mark));
    ASSERT_EQ(leftFor(QStringLiteral("Killed")), 1);

    bool liveKept = false, killedRemoved = false;
    ASSERT_EQ(killtest::runKilledWhen(copyStopped(QStringLiteral("Live")),
                                      [&](pid_t child) {
                                          if (!stoppedNow(child)) return false;
                                          // A write into the folder while the other copy still runs.
                                          EXPECT_TRUE(fs.copy(local.path() + QStringLiteral("/Photo.jpg"),
                                                              other.path() + QStringLiteral("/Photo.jpg")));
                                          killedRemoved = leftFor(QStringLiteral("Killed")) == 0;
                                          liveKept = leftFor(QStringLiteral("Live")) == 1;
                                          return true;
                                      }),
              killtest::Ending::killed);
    EXPECT_TRUE(killedRemoved);
    EXPECT_TRUE(liveKept);
    ASSERT_TRUE(QFile::remove(mark));

    // Once killed, it too goes with the next write.
    ASSERT_TRUE(fs.copy(local.path() + QStringLiteral("/Album"), other.path() + QStringLiteral("/Album")));
    EXPECT_EQ(fs.list(other.path()).value_or(QStringList()), (QStringList{"Album", "Photo.jpg"}));
}

TEST_F(CrossVolumeMoveTest, ACopyIntoPlaceNeverReplacesAndLeavesNothingWhenItFails) {
    ASSERT_TRUE(fs.createDirectory(local.path() + QStringLiteral("/tree/sub")));
    ASSERT_TRUE(fs.createFile(local.path() + QStringLiteral("/tree/sub/file"), "data"));
    ASSERT_TRUE(fs.createFile(other.path() + QStringLiteral("/taken"), "theirs"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(local.path() + QStringLiteral("/pipe")).constData(), 0600), 0);
    struct Case {
        const char* what;
        QString from, to;
        bool copies;
    };
    const Case cases[] = {
        {"a folder to a free name", local.path() + QStringLiteral("/tree"), other.path() + QStringLiteral("/tree"), true},
        {"onto a taken name", local.path() + QStringLiteral("/tree"), other.path() + QStringLiteral("/taken"), false},
        {"something that cannot be copied", local.path() + QStringLiteral("/pipe"), other.path() + QStringLiteral("/pipe"), false},
        {"a source that is gone", local.path() + QStringLiteral("/gone"), other.path() + QStringLiteral("/gone"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = fs.list(other.path()).value_or(QStringList());
        const platform::Result<void> copied = platform::copyIntoPlace(fs, c.from, c.to);
        EXPECT_EQ(copied.has_value(), c.copies);
        QStringList expected = before;
        if (c.copies) {
            expected.append(QFileInfo(c.to).fileName());
            expected.sort();
            EXPECT_EQ(fs.read(c.to + QStringLiteral("/sub/file")).value_or(""), "data");
        }
        EXPECT_EQ(fs.list(other.path()).value_or(QStringList()), expected);
    }
    EXPECT_EQ(fs.read(other.path() + QStringLiteral("/taken")).value_or(""), "theirs");
}

}  // namespace
