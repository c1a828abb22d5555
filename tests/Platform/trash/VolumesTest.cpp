#include "Platform/sim/SimVolumes.h"
#include "Platform/trash/MountedVolumes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::Volume;
using platform::VolumeChange;
using Kind = platform::VolumeChange::Kind;

Volume volume(const char* root, const char* device, const char* name = "disk", bool readOnly = false) {
    Volume v;
    v.root = QString::fromLatin1(root);
    v.device = QString::fromLatin1(device);
    v.name = QString::fromLatin1(name);
    v.isReadOnly = readOnly;
    return v;
}

TEST(VolumesTest, ChangesBetweenListingsNameWhatCameWentOrWasRenamed) {
    const Volume usb = volume("/media/usb", "/dev/sdb1", "USB");
    const Volume card = volume("/media/card", "/dev/sdc1", "Card");
    const Volume bindA = volume("/srv/a", "/dev/sdd1");
    const Volume bindB = volume("/srv/b", "/dev/sdd1");
    struct Case {
        const char* what;
        QList<Volume> before, after;
        QList<VolumeChange> changes;
    };
    const Case cases[] = {
        {"nothing", {usb}, {usb}, {}},
        {"mounted", {usb}, {usb, card}, {{Kind::mounted, card}}},
        {"unmounted", {usb, card}, {card}, {{Kind::unmounted, usb}}},
        {"new label", {usb}, {volume("/media/usb", "/dev/sdb1", "Backup")},
         {{Kind::renamed, volume("/media/usb", "/dev/sdb1", "Backup")}}},
        {"new mount point", {usb, card}, {volume("/media/Backup", "/dev/sdb1", "Backup"), card},
         {{Kind::renamed, volume("/media/Backup", "/dev/sdb1", "Backup")}}},
        {"remounted read-only", {usb}, {volume("/media/usb", "/dev/sdb1", "USB", true)},
         {{Kind::unmounted, usb}, {Kind::mounted, volume("/media/usb", "/dev/sdb1", "USB", true)}}},
        {"one of two bind mounts gone", {bindA, bindB}, {bindB}, {{Kind::unmounted, bindA}}},
        {"a second bind mount", {bindA}, {bindA, bindB}, {{Kind::mounted, bindB}}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::volumeChanges(c.before, c.after), c.changes) << c.what;
}

TEST(VolumesTest, RealMountsAreDescribedByTheirRootAndFileSystem) {
    struct Case {
        const char* root;
        const char* type;
        bool readOnly, hidden, isRoot, local;
    };
    const Case cases[] = {
        {"/", "ext4", false, false, true, true},
        {"/media/me/USB", "vfat", false, false, false, true},
        {"/run/media/me/USB", "exfat", false, false, false, true},
        {"/run/user/1000", "tmpfs", false, true, false, true},
        {"/boot/efi", "vfat", false, true, false, true},
        {"/snap/core/1", "squashfs", true, true, false, true},
        {"/mnt/share", "nfs4", false, false, false, false},
        {"/mnt/box", "fuse.sshfs", false, false, false, false},
        {"/mnt/cd", "iso9660", true, false, false, true},
    };
    for (const Case& c : cases) {
        const Volume v = platform::MountedVolumes::describe(QString::fromLatin1(c.root), QStringLiteral("/dev/x"), {},
                                                           c.type, c.readOnly);
        EXPECT_EQ(v.isHidden, c.hidden) << c.root;
        EXPECT_EQ(v.isRootFileSystem, c.isRoot) << c.root;
        EXPECT_EQ(v.isReadOnly, c.readOnly) << c.root;
        EXPECT_EQ(v.isLocal, c.local) << c.root;
    }
    EXPECT_EQ(platform::MountedVolumes::describe("/media/me/USB", "/dev/x", {}, "vfat", false).name, "USB");
    EXPECT_EQ(platform::MountedVolumes::describe("/media/me/USB", "/dev/x", "Photos", "vfat", false).name, "Photos");

    const platform::MountedVolumes real;
    const QTemporaryDir dir;
    const QString root = real.volumeRootContaining(dir.path());
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(dir.path().startsWith(root));
    const QList<Volume> mounted = real.mountedVolumes();
    EXPECT_TRUE(std::any_of(mounted.cbegin(), mounted.cend(),
                            [&](const Volume& v) { return v.root == root; }));
}

TEST(VolumesTest, SimulatedVolumesReportWhatTheTestDoesToThem) {
    const QTemporaryDir dir;
    platform::sim::SimVolumes volumes(dir.path());
    QList<VolumeChange> seen;
    auto subscription = volumes.subscribe([&](const VolumeChange& change) { seen.append(change); });

    Volume usb = volume("", "/dev/sdb1", "USB");
    usb.root = dir.path() + "/Volumes/USB";
    ASSERT_TRUE(volumes.mount(usb));
    EXPECT_TRUE(QDir(usb.root).exists());
    EXPECT_FALSE(volumes.mount(usb)) << "a second volume on the same root";
    EXPECT_EQ(volumes.volumeRootContaining(usb.root + "/a/b"), usb.root);
    EXPECT_EQ(volumes.volumeRootContaining(dir.path() + "/Volumes/USB2"), dir.path());
    EXPECT_EQ(volumes.volumeRootContaining(dir.path() + "/Users/me"), dir.path());

    ASSERT_TRUE(volumes.rename(usb.root, "Backup", dir.path() + "/Volumes/Backup"));
    EXPECT_TRUE(QDir(dir.path() + "/Volumes/Backup").exists());
    EXPECT_FALSE(volumes.unmount(usb.root)) << "gone from its old root";
    EXPECT_FALSE(volumes.unmount(dir.path())) << "the startup disk stays";
    ASSERT_TRUE(volumes.unmount(dir.path() + "/Volumes/Backup"));

    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], (VolumeChange{Kind::mounted, usb}));
    EXPECT_EQ(seen[1].kind, Kind::renamed);
    EXPECT_EQ(seen[1].volume.name, "Backup");
    EXPECT_EQ(seen[2].kind, Kind::unmounted);
    EXPECT_EQ(volumes.mountedVolumes().size(), 1);
    EXPECT_TRUE(volumes.mountedVolumes().first().isRootFileSystem);

    subscription.cancel();
    volumes.mount(usb);
    EXPECT_EQ(seen.size(), 3);
}

}  // namespace
