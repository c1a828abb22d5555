#include "VaroMint_Pro/folders/TrashStatusMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/sim/SimFolderWatcher.h"
#include "Platform/sim/SimVolumes.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <sys/stat.h>

namespace varomint {
namespace {

using namespace std::chrono_literals;

class TrashStatusMonitorTest : public ::testing::Test {
protected:
    platform::Trash& trash() { return sim.platform().trash(); }
    platform::sim::SimVolumes& volumes() { return dynamic_cast<platform::sim::SimVolumes&>(sim.platform().volumes()); }
    platform::sim::SimFolderWatcher& watcher() {
        return dynamic_cast<platform::sim::SimFolderWatcher&>(sim.platform().folderWatcher());
    }
    // A file under the sandbox with some bytes in it.
    QString makeFile(const QString& path) {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return path;
    }
    // Trashes the file the way another program would: the monitor hears of it only through
    // the watch of the trash folder.
    void trashFromOutside(const QString& path) {
        const auto moved = trash().moveToTrash(platform::nativePath(path));
        ASSERT_TRUE(moved.has_value());
        watcher().touch(QFile::decodeName(*moved));
    }
    platform::Volume usbDisk(const QString& name) const {
        return {.root = sim.sandbox() + QStringLiteral("/media/") + name, .device = "/dev/sdb1", .name = name};
    }
    void start() {
        monitor.start();
        sim.exec().runUntilIdle();
    }
    void advance(platform::Duration d) { sim.exec().advance(d); }

    platform::test::SimScope sim;
    DirectoryMonitor directory{sim.platform().folderWatcher()};
    TrashStatusMonitor monitor{sim.platform(), directory};
};

TEST_F(TrashStatusMonitorTest, ABurstOfChangesInTheHomeTrashLeadsToOneRecountAfterTheDebounce) {
    ASSERT_TRUE(QDir().mkpath(trash().homeTrash() + QStringLiteral("/files")));
    start();
    ASSERT_EQ(monitor.locations().size(), 1);
    EXPECT_EQ(monitor.locations()[0].path, trash().homeTrash());
    EXPECT_FALSE(monitor.hasItems());
    int changed = 0;
    QObject::connect(&monitor, &TrashStatusMonitor::hasItemsChanged, [&changed] { ++changed; });

    trashFromOutside(makeFile(sim.sandbox() + QStringLiteral("/home/a.txt")));
    advance(100ms);
    trashFromOutside(makeFile(sim.sandbox() + QStringLiteral("/home/b.txt")));
    // The recount waits 0.25 s after the last change: the first one's would have run by now.
    advance(240ms);
    EXPECT_FALSE(monitor.hasItems());
    advance(20ms);
    EXPECT_TRUE(monitor.hasItems());
    EXPECT_EQ(monitor.locations()[0].itemCount, 2);
    EXPECT_EQ(changed, 1);

    ASSERT_TRUE(trash().empty(trash().homeTrash()).has_value());
    watcher().touch(trash().homeTrash() + QStringLiteral("/files"));
    advance(1s);
    EXPECT_FALSE(monitor.hasItems());
    EXPECT_EQ(changed, 2);
}

TEST_F(TrashStatusMonitorTest, EveryEntryOfTheItemsFolderCountsHiddenOnesIncluded) {
    const QString files = trash().homeTrash() + QStringLiteral("/files");
    struct Case {
        QStringList names;
        bool hasItems;
    };
    const QList<Case> cases{
        {{}, false},
        {{".hidden"}, true},
        {{".DS_Store"}, true},  // nothing on this desktop writes one: it is an item like any other
        // Folders alone: a folder's link count would call this trash empty.
        {{"sub/", "other/"}, true},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        ASSERT_TRUE(QDir(trash().homeTrash()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(files));
        for (const QString& name : c.names) {
            if (name.endsWith(u'/')) ASSERT_TRUE(QDir(files).mkdir(name.chopped(1)));
            else makeFile(files + u'/' + name);
        }
        monitor.scheduleRefresh(0s);
        advance(1ms);
        EXPECT_EQ(monitor.hasItems(), c.hasItems);
    }
}

TEST_F(TrashStatusMonitorTest, AVolumesTrashCountsWhileItIsMounted) {
    const platform::Volume usb = usbDisk(QStringLiteral("USB"));
    ASSERT_TRUE(volumes().mount(usb));
    const QString volumeTrash = trash().volumeTrash(usb.root);
    ASSERT_TRUE(QDir().mkpath(volumeTrash + QStringLiteral("/files")));
    start();
    ASSERT_EQ(monitor.locations().size(), 2);
    EXPECT_EQ(monitor.locations()[1].path, volumeTrash);
    EXPECT_EQ(watcher().activeWatches(volumeTrash + QStringLiteral("/files")), 1);

    trashFromOutside(makeFile(usb.root + QStringLiteral("/photo.jpg")));
    advance(1s);
    EXPECT_TRUE(monitor.hasItems());
    EXPECT_EQ(monitor.locations()[1].itemCount, 1);
    EXPECT_EQ(monitor.locations()[0].itemCount, 0);

    // Unmounting drops the location and its watch at once.
    ASSERT_TRUE(volumes().unmount(usb.root));
    sim.exec().runUntilIdle();
    EXPECT_EQ(monitor.locations().size(), 1);
    EXPECT_FALSE(monitor.hasItems());
    EXPECT_EQ(watcher().activeWatches(volumeTrash + QStringLiteral("/files")), 0);
}

TEST_F(TrashStatusMonitorTest, OnlyVisibleLocalWritableVolumesOtherThanTheRootHaveATrash) {
    struct Case {
        const char* name;
        void (*change)(platform::Volume&);
        bool counted;
    };
    const QList<Case> cases{
        {"a USB disk", [](platform::Volume&) {}, true},
        {"a network share", [](platform::Volume& v) { v.isLocal = false; }, false},
        {"read-only", [](platform::Volume& v) { v.isReadOnly = true; }, false},
        {"hidden", [](platform::Volume& v) { v.isHidden = true; }, false},
        {"the root file system", [](platform::Volume& v) { v.isRootFileSystem = true; }, false},
    };
    start();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Volume volume = usbDisk(QStringLiteral("disk%1").arg(++n));
        volume.device = QStringLiteral("/dev/sdc%1").arg(n);
        c.change(volume);
        ASSERT_TRUE(volumes().mount(volume));
        sim.exec().runUntilIdle();
        const bool counted = std::ranges::any_of(monitor.locations(), [&](const TrashStatusMonitor::Location& l) {
            return l.path.startsWith(volume.root + u'/');
        });
        EXPECT_EQ(counted, c.counted);
        if (!volume.isRootFileSystem) {
            ASSERT_TRUE(volumes().unmount(volume.root));
        }
    }
}

TEST_F(TrashStatusMonitorTest, TheFirstItemTrashedOnAVolumeIsNoticedWhenItsFolderIsMade) {
    const platform::Volume usb = usbDisk(QStringLiteral("Shared"));
    ASSERT_TRUE(volumes().mount(usb));
    // A sticky shared trash: the per-user folder inside appears with the first item.
    const QString shared = usb.root + QStringLiteral("/.Trash");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    start();
    ASSERT_EQ(monitor.locations().size(), 2);
    const TrashStatusMonitor::Location location = monitor.locations()[1];
    EXPECT_TRUE(location.path.startsWith(shared + u'/'));
    EXPECT_EQ(location.watchPath, location.path + QStringLiteral("/files"));

    advance(1s);
    EXPECT_EQ(watcher().activeWatches(location.watchPath), 0) << "no watch runs on a folder not there";
    trashFromOutside(makeFile(usb.root + QStringLiteral("/notes.txt")));
    // Making the folder is a change in the folders above it.
    watcher().touch(location.watchPath);
    watcher().touch(location.path);
    advance(1s);
    EXPECT_TRUE(monitor.hasItems());
    EXPECT_EQ(watcher().activeWatches(location.watchPath), 1);
}

TEST_F(TrashStatusMonitorTest, RenamingAVolumeReplacesOnlyItsWatch) {
    const QString homeItems = trash().homeTrash() + QStringLiteral("/files");
    ASSERT_TRUE(QDir().mkpath(homeItems));
    const platform::Volume usb = usbDisk(QStringLiteral("Old"));
    ASSERT_TRUE(volumes().mount(usb));
    const QString oldItems = trash().volumeTrash(usb.root) + QStringLiteral("/files");
    ASSERT_TRUE(QDir().mkpath(oldItems));
    start();
    ASSERT_EQ(watcher().activeWatches(homeItems), 1);
    const int before = watcher().activeWatches();

    const QString newRoot = sim.sandbox() + QStringLiteral("/media/New");
    ASSERT_TRUE(volumes().rename(usb.root, QStringLiteral("New"), newRoot));
    sim.exec().runUntilIdle();
    ASSERT_EQ(monitor.locations().size(), 2);
    EXPECT_TRUE(monitor.locations()[1].path.startsWith(newRoot + u'/'));
    EXPECT_EQ(watcher().activeWatches(oldItems), 0);
    EXPECT_EQ(watcher().activeWatches(trash().volumeTrash(newRoot) + QStringLiteral("/files")), 1);
    EXPECT_EQ(watcher().activeWatches(homeItems), 1);
    EXPECT_EQ(watcher().activeWatches(), before);
}

TEST_F(TrashStatusMonitorTest, ALaterRequestReplacesAPendingRecount) {
    ASSERT_TRUE(QDir().mkpath(trash().homeTrash() + QStringLiteral("/files")));
    start();
    // Trashed without any watch noticing it: only the requested recounts can see it.
    makeFile(trash().homeTrash() + QStringLiteral("/files/quiet.txt"));
    monitor.scheduleRefresh(500ms);
    advance(200ms);
    monitor.scheduleRefresh(500ms);
    advance(490ms);
    EXPECT_FALSE(monitor.hasItems());  // the first request would have recounted by now
    advance(10ms);
    EXPECT_TRUE(monitor.hasItems());
}

TEST(TrashStatusMonitorWatch, AHomeTrashMadeAnyTimeAfterTheStartIsFollowed) {
    // The home trash does not exist yet; it appears after `createdAfter`, however late.
    struct Case {
        platform::Duration createdAfter;
    };
    const QList<Case> cases{{2s}, {7s}, {12s}, {10min}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::seconds>(c.createdAfter).count());
        platform::test::SimScope scope;
        auto& files = dynamic_cast<platform::sim::SimFolderWatcher&>(scope.platform().folderWatcher());
        DirectoryMonitor directory{scope.platform().folderWatcher()};
        TrashStatusMonitor own{scope.platform(), directory};
        const QString home = scope.platform().trash().homeTrash();
        ASSERT_TRUE(QDir(home).removeRecursively());
        own.start();
        scope.exec().advance(c.createdAfter);
        EXPECT_EQ(files.activeWatches(home + QStringLiteral("/files")), 0);
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/files/moved.txt")));
        files.touch(home + QStringLiteral("/files"));
        files.touch(home);
        scope.exec().advance(1s);
        EXPECT_EQ(files.activeWatches(home + QStringLiteral("/files")), 1);
        files.touch(home + QStringLiteral("/files/moved.txt"));
        scope.exec().advance(1s);
        EXPECT_TRUE(own.hasItems());
    }
}

TEST_F(TrashStatusMonitorTest, AGoneMonitorLeavesNoWatchBehind) {
    const QString items = trash().homeTrash() + QStringLiteral("/files");
    ASSERT_TRUE(QDir().mkpath(items));
    {
        TrashStatusMonitor own{sim.platform(), directory};
        own.start();
        own.scheduleRefresh(1s);
        sim.exec().runUntilIdle();
        EXPECT_EQ(watcher().activeWatches(items), 1);
    }
    sim.exec().advance(2s);
    EXPECT_EQ(watcher().activeWatches(items), 0);
}

}  // namespace
}  // namespace varomint
