#include "VaroMint_Pro/folders/TrashStatusMonitor.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/trash/Trash.h"
#include "Platform/trash/Volumes.h"
#include "VaroMint_Pro/folders/DirectoryMonitor.h"
#include "VaroMint_Pro/folders/TrashLocations.h"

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

platform::Task<void> TrashStatusMonitor::followTrashFolder(QPointer<TrashStatusMonitor> monitor, DirectoryMonitor* directory,
                                                           QString watchPath) {
    // Never reset: a folder whose watch keeps failing is subscribed at most kWatchAttempts
    // times; the recounts other triggers ask for still cover it.
    int attempts = 0;
    for (;;) {
        if (co_await platform::isCancelled() || !monitor) co_return;
        DirectoryMonitor::Stream stream = directory->fsEventStream(watchPath, kWatchLatencySeconds);
        for (;;) {
            const std::optional<DirectoryMonitor::Change> change = co_await stream.next();
            if (!change) break;
            if (!monitor) co_return;
            monitor->scheduleRefresh(kChangeDebounce);
        }
        // The watch could not start (the folder is missing or unreadable), or it ended.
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
