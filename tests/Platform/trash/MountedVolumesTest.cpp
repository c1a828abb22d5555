#include "Platform/trash/MountedVolumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

using platform::VolumeChange;
using Kind = platform::VolumeChange::Kind;

// Real mounts need CAP_SYS_ADMIN; the test mounts a tmpfs of its own in a private folder.
TEST(MountedVolumes, MountsUnmountsAndMovesOfTheMountTableAreReported) {
    const QTemporaryDir dir;
    const QString first = dir.path() + "/first", second = dir.path() + "/second";
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));
    const QByteArray source = "varomint-test-" + QByteArray::number(::getpid());

    platform::MountedVolumes volumes;
    QList<VolumeChange> seen;
    auto subscription = volumes.subscribe([&](const VolumeChange& change) {
        if (change.volume.device == QString::fromLatin1(source)) seen.append(change);
    });
    const auto deliver = [&](qsizetype count) {
        // No clock: the kernel marks the table changed before mount(2) returns.
        for (int round = 0; round < 100 && seen.size() < count; ++round) QCoreApplication::processEvents();
    };

    if (::mount(source.constData(), QFile::encodeName(first).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting is not permitted here";
    deliver(1);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].kind, Kind::mounted);
    EXPECT_EQ(seen[0].volume.root, first);
    EXPECT_TRUE(seen[0].volume.isLocal);
    EXPECT_FALSE(seen[0].volume.isReadOnly);
    EXPECT_EQ(volumes.volumeRootContaining(first), first);

    QString mountedAt = first;
    if (::mount(QFile::encodeName(first).constData(), QFile::encodeName(second).constData(), nullptr, MS_MOVE,
                nullptr) == 0) {
        mountedAt = second;
        deliver(2);
        ASSERT_EQ(seen.size(), 2);
        EXPECT_EQ(seen[1].kind, Kind::renamed);
        EXPECT_EQ(seen[1].volume.root, second);
        seen.removeLast();
    }
    ASSERT_EQ(::umount(QFile::encodeName(mountedAt).constData()), 0);
    deliver(2);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].kind, Kind::unmounted);
    EXPECT_EQ(seen[1].volume.root, mountedAt);
}

}  // namespace
