#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/filetray/FileItem.h"
#include "VaroMint_Pro/folders/FolderSort.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {
class FolderWatcher;
class Platform;
}  // namespace platform

namespace varomint {

// One pinned folder listed into file items in a fixed order and kept current: a watch on the
// folder (entries written, renamed or deleted) rescans 0.3 s after the last event. Listing runs
// on a background queue and is applied on the main thread; scans asked for while one runs cause
// exactly one more. Unchanged entries keep their items. Made through make() and held by
// shared_ptr: a running listing keeps its scanner alive. [main]
class FileTrayFolderScanner : public QObject, public std::enable_shared_from_this<FileTrayFolderScanner> {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRescanDebounce{300};

    // On the current platform.
    static std::shared_ptr<FileTrayFolderScanner> make(const QUrl& folderURL, FolderSortOrder sortOrder,
                                                       FolderSortDirection sortDirection,
                                                       std::optional<qint64> displayLimit);
    static std::shared_ptr<FileTrayFolderScanner> make(platform::Platform& platform, const QUrl& folderURL,
                                                       FolderSortOrder sortOrder, FolderSortDirection sortDirection,
                                                       std::optional<qint64> displayLimit);
    // Watching through `watcher` rather than the platform's.
    static std::shared_ptr<FileTrayFolderScanner> make(platform::Platform& platform, platform::FolderWatcher& watcher,
                                                       const QUrl& folderURL, FolderSortOrder sortOrder,
                                                       FolderSortDirection sortDirection,
                                                       std::optional<qint64> displayLimit);
    ~FileTrayFolderScanner() override;

    // The entries in display order; empty until the first scan ends.
    const QList<FileItem>& files() const { return files_; }
    const QUrl& folderURL() const { return folderURL_; }
    FolderSortOrder sortOrder() const { return sortOrder_; }
    FolderSortDirection sortDirection() const { return sortDirection_; }
    const std::optional<qint64>& displayLimit() const { return displayLimit_; }
    bool isScanning() const { return isScanning_; }
    bool needsRescan() const { return needsRescan_; }
    bool isMonitoring() const { return monitorSource_.has_value(); }
    bool hasPendingRescan() const { return rescanDebounce_.has_value(); }

    // Starts a listing, or asks for one more after the running one.
    void scan();
    // Starts the watch unless one runs; a folder that cannot be watched is listed, not watched.
    void startMonitoring();
    // Ends the watch and drops a pending rescan; a running listing still applies.
    void stopMonitoring();

signals:
    // The list of URLs changed.
    void filesChanged();

private:
    FileTrayFolderScanner(platform::Platform& platform, platform::FolderWatcher& watcher, const QUrl& folderURL,
                          FolderSortOrder sortOrder, FolderSortDirection sortDirection,
                          std::optional<qint64> displayLimit);
    void scheduleRescan();
    void applyScanResult(QList<FileItem> items);

    platform::Platform& platform_;
    platform::FolderWatcher& watcher_;
    QList<FileItem> files_;
    const QUrl folderURL_;
    const FolderSortOrder sortOrder_;
    const FolderSortDirection sortDirection_;
    const std::optional<qint64> displayLimit_;
    std::optional<platform::Subscription> monitorSource_;
    std::optional<platform::WorkItem> rescanDebounce_;
    bool isScanning_ = false;
    bool needsRescan_ = false;
};

}  // namespace varomint
