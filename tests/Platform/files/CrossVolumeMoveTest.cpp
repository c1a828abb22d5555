#include "Platform/files/AtomicWriteTemporaries.h"
#include "Platform/files/CopyIntoPlace.h"
#include "Platform/files/RealFileSystem.h"

#include "fixtures/kills/KilledWork.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(CrossVolumeMoveTest, AMoveKilledAtAnyMomentLeavesNoCutShortFileUnderItsName) {
    const QByteArray data = payload();
    const QString source = local.path() + QStringLiteral("/Film.bin");
    const QString destination = other.path() + QStringLiteral("/Film.bin");
    const auto move = [&] { (void)fs.move(source, destination); };
    ASSERT_TRUE(fs.createFile(source, data));
    const std::chrono::microseconds whole = killtest::durationOf(move);
    ASSERT_TRUE(fs.read(destination).value_or(QByteArray()) == data);
    ASSERT_TRUE(fs.remove(destination));

    int cutShort = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        if (!fs.exists(source)) {
            ASSERT_TRUE(fs.createFile(source, data));
        }
        const auto delay = whole * kill / kKills;
        ASSERT_NE(killtest::runKilledAfter(move, delay), killtest::Ending::failed);

        const bool moved = fs.exists(destination);
        if (moved) {
            EXPECT_TRUE(fs.read(destination).value_or(QByteArray()) == data) << "a part under the final name";
        } else {
            EXPECT_TRUE(fs.read(source).value_or(QByteArray()) == data) << "neither copy is whole";
        }
        // Anything else beside it is a temporary of this copy, recognisable as one.
        for (const QString& entry : fs.list(other.path()).value_or(QStringList())) {
            if (entry == QStringLiteral("Film.bin")) continue;
            EXPECT_EQ(platform::atomicWriteTarget(entry), QStringLiteral("Film.bin")) << entry.toStdString();
            ++cutShort;
            ASSERT_TRUE(fs.remove(other.path() + u'/' + entry));
        }
        if (moved) {
            ASSERT_TRUE(fs.remove(destination));
        }
    }
    // The kills did land inside copies, not only before or after them.
    EXPECT_GE(cutShort, kKills / 10);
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
