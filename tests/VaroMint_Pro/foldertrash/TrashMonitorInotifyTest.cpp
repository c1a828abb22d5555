#include "VaroMint_Pro/folders/TrashStatusMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/files/NativePath.h"
#include "Platform/test/SimScope.h"
#include "Platform/trash/Trash.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "fixtures/x11/MainLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>

namespace varomint {
namespace {

using namespace std::chrono_literals;

// The kernel's folder watch over the real trash folders of the sandbox: its events reach the
// monitor through the main queue, whose time the test moves on.
TEST(TrashMonitorOnInotify, TheHomeTrashIsFollowedThroughTheKernelsWatch) {
    platform::test::SimScope sim;
    platform::Trash& trash = sim.platform().trash();
    ASSERT_TRUE(QDir().mkpath(trash.homeTrash() + QStringLiteral("/files")));
    platform::InotifyFolderWatcher inotify{sim.exec().main()};
    DirectoryMonitor directory{inotify};
    TrashStatusMonitor monitor{sim.platform(), directory};
    monitor.start();
    sim.exec().runUntilIdle();
    ASSERT_FALSE(monitor.hasItems());

    const auto settlesOn = [&](bool hasItems) {
        return test::pumpMainLoopUntil(
            [&] {
                sim.exec().advance(50ms);
                return monitor.hasItems() == hasItems;
            },
            5s);
    };
    // Names are outside input: a newline and a leading dash change nothing.
    for (const QString& name : {QStringLiteral("-rf"), QStringLiteral("two\nlines.txt")}) {
        const QString path = sim.sandbox() + u'/' + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_TRUE(trash.moveToTrash(platform::nativePath(path)).has_value());
    }
    EXPECT_TRUE(settlesOn(true));
    EXPECT_EQ(monitor.locations()[0].itemCount, 2);

    ASSERT_TRUE(trash.empty(trash.homeTrash()).has_value());
    EXPECT_TRUE(settlesOn(false));

    // The trash folder removed under the watch and made anew by the next trashing: followed
    // again once the watch is started anew.
    ASSERT_TRUE(QDir(trash.homeTrash()).removeRecursively());
    const auto pumpFor = [&](platform::Duration d) {
        for (platform::Duration passed{}; passed < d; passed += 50ms) {
            QCoreApplication::processEvents();
            sim.exec().advance(50ms);
        }
    };
    pumpFor(1s);
    ASSERT_TRUE(QDir().mkpath(trash.homeTrash() + QStringLiteral("/files")));
    pumpFor(6s);
    const QString later = sim.sandbox() + QStringLiteral("/later.txt");
    QFile file(later);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(trash.moveToTrash(platform::nativePath(later)).has_value());
    EXPECT_TRUE(settlesOn(true));
}

// A fresh home has no trash folder of items until its first trashing: the folder above it is
// followed until it is made, however long after the start that is.
TEST(TrashMonitorOnInotify, ATrashFolderMadeLongAfterTheStartIsFollowed) {
    platform::test::SimScope sim;
    platform::Trash& trash = sim.platform().trash();
    ASSERT_FALSE(QFileInfo::exists(trash.homeTrash() + QStringLiteral("/files")));
    platform::InotifyFolderWatcher inotify{sim.exec().main()};
    DirectoryMonitor directory{inotify};
    TrashStatusMonitor monitor{sim.platform(), directory};
    monitor.start();
    sim.exec().runUntilIdle();
    ASSERT_FALSE(monitor.hasItems());
    // Longer than every retry of a watch that cannot start.
    for (platform::Duration passed{}; passed < 30s; passed += 100ms) {
        QCoreApplication::processEvents();
        sim.exec().advance(100ms);
    }
    const QString path = sim.sandbox() + QStringLiteral("/first.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(trash.moveToTrash(platform::nativePath(path)).has_value());
    EXPECT_TRUE(test::pumpMainLoopUntil(
        [&] {
            sim.exec().advance(50ms);
            return monitor.hasItems();
        },
        5s));
    EXPECT_EQ(monitor.locations()[0].itemCount, 1);
}

}  // namespace
}  // namespace varomint
