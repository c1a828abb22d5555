#include "VaroMint_Pro/folders/TrashStatusMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/files/FileSystem.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace varomint {

TrashStatusMonitor::TrashStatusMonitor(platform::Platform& platform, DirectoryMonitor& directoryMonitor, QObject* parent)
    : QObject(parent), platform_(platform), directoryMonitor_(directoryMonitor) {}

TrashStatusMonitor::~TrashStatusMonitor() {
    volumeObserver_.cancel();
    refreshTask_.cancel();
    for (const platform::TaskHandle<void>& task : std::as_const(watchTasks_)) task.cancel();
}

void TrashStatusMonitor::start() {
    if (started_) return;
    started_ = true;
    volumeObserver_ = platform_.volumes().subscribe([self = QPointer(this)](const platform::VolumeChange&) {
        if (self) self->refreshLocations();
    });
    refreshLocations();
}

void TrashStatusMonitor::scheduleRefresh(platform::Duration delay) {
    refreshTask_.cancel();
    refreshTask_ = platform::spawn(platform_.executor().main(), recountAfter(QPointer(this), delay));
}

platform::Task<void> TrashStatusMonitor::recountAfter(QPointer<TrashStatusMonitor> monitor, platform::Duration delay) {
    // A cancelled sleep ends early; the check below drops that recount.
    const platform::Result<void> slept = co_await platform::sleep(delay);
    if (!slept || co_await platform::isCancelled() || !monitor) co_return;
    monitor->refreshCounts();
}

void TrashStatusMonitor::refreshLocations() {
    QList<Location> list;
    for (const TrashFolder& folder : userTrashFolders(platform_)) list.append({folder.path, folder.watchPath, 0});
    QSet<QString> watched;
    for (const Location& location : std::as_const(list)) watched.insert(location.watchPath);
    for (auto it = watchTasks_.begin(); it != watchTasks_.end();) {
        if (watched.contains(it.key())) {
            ++it;
            continue;
        }
        it->cancel();
        it = watchTasks_.erase(it);
    }
    // Watches of folders that stay keep running.
    for (const Location& location : std::as_const(list))
        if (!watchTasks_.contains(location.watchPath)) watchTrashFolder(location.watchPath);
    if (locations_ != list) {
        locations_ = list;
        emit locationsChanged();
    }
    refreshCounts();
}

void TrashStatusMonitor::watchTrashFolder(const QString& watchPath) {
    watchTasks_.insert(watchPath, platform::spawn(platform_.executor().main(),
                                                  followTrashFolder(QPointer(this), &directoryMonitor_, watchPath)));
}

namespace {

// `path` when it is a folder, else the nearest folder above it that is; empty when none is.
QString nearestFolder(platform::FileSystem& files, const QString& path) {
    for (QString folder = QDir::cleanPath(path);; folder = QFileInfo(folder).path()) {
        if (files.isDirectory(folder) == true) return folder;
        if (folder == QFileInfo(folder).path()) return {};
    }
}

}  // namespace

platform::Task<void> TrashStatusMonitor::followTrashFolder(QPointer<TrashStatusMonitor> monitor, DirectoryMonitor* directory,
                                                           QString watchPath) {
    // Never reset: a folder whose watch keeps failing is subscribed at most kWatchAttempts
    // times; the recounts other triggers ask for still cover it.
    int attempts = 0;
    for (;;) {
        if (co_await platform::isCancelled() || !monitor) co_return;
        // What happened while no watch ran was heard by none.
        if (attempts > 0) monitor->scheduleRefresh(kChangeDebounce);
        platform::FileSystem& files = monitor->platform_.fileSystem();
        if (files.isDirectory(watchPath) != true) {
            // Not made yet (a fresh home has no trash until its first trashing) or removed: the
            // nearest folder above it is followed until it, or a folder nearer it, is made.
            const QString above = nearestFolder(files, watchPath);
            bool nearer = false;
            if (!above.isEmpty()) {
                DirectoryMonitor::Stream stream = directory->vnodeStream(above);
                // Made before the watch began.
                nearer = nearestFolder(files, watchPath) != above;
                while (!nearer) {
                    const std::optional<DirectoryMonitor::Change> change = co_await stream.next();
                    if (!change) break;
                    if (!monitor) co_return;
                    nearer = nearestFolder(monitor->platform_.fileSystem(), watchPath) != above;
                }
            }
            if (nearer) {
                // The first trashing makes the folder with its item inside.
                if (monitor) monitor->scheduleRefresh(kChangeDebounce);
                continue;
            }
        } else {
            // Ended before the wait below, so that a dead watch is not kept meanwhile.
            DirectoryMonitor::Stream stream = directory->vnodeStream(watchPath);
            bool removed = false;
            for (;;) {
                const std::optional<DirectoryMonitor::Change> change = co_await stream.next();
                if (!change) break;
                if (!monitor) co_return;
                monitor->scheduleRefresh(kChangeDebounce);
                // A watch on a folder that was removed hears nothing more: its making again is
                // followed instead.
                removed = monitor->platform_.fileSystem().isDirectory(watchPath) != true;
                if (removed) break;
            }
            if (removed) continue;
        }
        // The watch could not start (the folder is unreadable, or no folder above it is watched).
        if (co_await platform::isCancelled()) co_return;
        const platform::Result<void> waited = co_await platform::sleep(kWatchRetryDelay);
        if (!waited || co_await platform::isCancelled()) co_return;
        if (++attempts >= kWatchAttempts) co_return;
    }
}

void TrashStatusMonitor::refreshCounts() {
    QList<Location> counted = locations_;
    bool any = false;
    for (Location& location : counted) {
        location.itemCount = countItems(location.path);
        any = any || location.itemCount > 0;
    }
    if (counted != locations_) {
        locations_ = counted;
        emit locationsChanged();
    }
    if (any != hasItems_) {
        hasItems_ = any;
        emit hasItemsChanged(any);
    }
}

qint64 TrashStatusMonitor::countItems(const QString& trashDirectory) const {
    // Listed, never taken from link counts: a Linux folder's link count holds only its subfolders.
    return std::max<qint64>(0, platform_.trash().itemCount(trashDirectory));
}

}  // namespace varomint
