#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/exec/TaskHandle.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>


namespace platform {
class Platform;
}

namespace varomint {

class DirectoryMonitor;

// Whether anything lies in the user's trash: the home trash and the trash folder of each
// mounted local writable volume. Follows each trash's folder of items through the directory
// monitor (a folder not made yet through the nearest folder above it, until it is) and the
// volumes through their mount changes; callers that change the trash
// themselves ask for a delayed recount. Counts are taken by listing. [main]
class TrashStatusMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY hasItemsChanged)

public:
    // One place trashed items can lie.
    struct Location {
        QString path;       // the trash folder whose items are counted
        QString watchPath;  // the folder watched for changes: its files/
        qint64 itemCount = 0;
        bool operator==(const Location&) const = default;
    };

    // How long a burst of changes in a trash folder must be quiet before the recount.
    static constexpr platform::Duration kChangeDebounce = std::chrono::milliseconds(250);
    // A watch that cannot start is tried again after this long, at most this many times in all.
    static constexpr platform::Duration kWatchRetryDelay = std::chrono::seconds(5);
    static constexpr int kWatchAttempts = 3;

    TrashStatusMonitor(platform::Platform& platform, DirectoryMonitor& directoryMonitor, QObject* parent = nullptr);
    ~TrashStatusMonitor() override;

    // Starts following the trash; later calls do nothing.
    void start();
    bool isStarted() const { return started_; }
    // Replaces any pending recount with one that runs after `delay`.
    void scheduleRefresh(platform::Duration delay);

    bool hasItems() const { return hasItems_; }
    const QList<Location>& locations() const { return locations_; }

    // The entries of a trash folder's items; 0 when it is missing or unreadable.
    qint64 countItems(const QString& trashDirectory) const;

signals:
    void hasItemsChanged(bool hasItems);
    void locationsChanged();

private:
    void refreshLocations();
    void refreshCounts();
    void watchTrashFolder(const QString& watchPath);
    // The tasks hold the monitor weakly: they end by themselves once it is gone.
    static platform::Task<void> recountAfter(QPointer<TrashStatusMonitor> monitor, platform::Duration delay);
    static platform::Task<void> followTrashFolder(QPointer<TrashStatusMonitor> monitor, DirectoryMonitor* directory,
                                                  QString watchPath);

    platform::Platform& platform_;
    DirectoryMonitor& directoryMonitor_;
    bool hasItems_ = false;
    QList<Location> locations_;
    QHash<QString, platform::TaskHandle<void>> watchTasks_;
    platform::TaskHandle<void> refreshTask_;
    platform::Subscription volumeObserver_;
    bool started_ = false;
};

}  // namespace varomint
