#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/files/NativePath.h"
#include "Platform/watch/FolderWatcher.h"
#include "VaroMint_Pro/folders/FolderContentEntry.h"

#include <QHash>
#include <QUuid>

#include <algorithm>

namespace varomint {

namespace {

bool sameUrls(const QList<FileItem>& a, const QList<FileItem>& b) {
    return std::ranges::equal(a, b, {}, &FileItem::originalURL, &FileItem::originalURL);
}

}  // namespace

std::shared_ptr<FileTrayFolderScanner> FileTrayFolderScanner::make(const QUrl& folderURL, FolderSortOrder sortOrder,
                                                                   FolderSortDirection sortDirection,
                                                                   std::optional<qint64> displayLimit) {
    return make(platform::Platform::current(), folderURL, sortOrder, sortDirection, displayLimit);
}

std::shared_ptr<FileTrayFolderScanner> FileTrayFolderScanner::make(platform::Platform& platform, const QUrl& folderURL,
                                                                   FolderSortOrder sortOrder,
                                                                   FolderSortDirection sortDirection,
                                                                   std::optional<qint64> displayLimit) {
    return make(platform, platform.folderWatcher(), folderURL, sortOrder, sortDirection, displayLimit);
}

std::shared_ptr<FileTrayFolderScanner> FileTrayFolderScanner::make(platform::Platform& platform,
                                                                   platform::FolderWatcher& watcher,
                                                                   const QUrl& folderURL, FolderSortOrder sortOrder,
                                                                   FolderSortDirection sortDirection,
                                                                   std::optional<qint64> displayLimit) {
    return std::shared_ptr<FileTrayFolderScanner>(
        new FileTrayFolderScanner(platform, watcher, folderURL, sortOrder, sortDirection, displayLimit));
}

FileTrayFolderScanner::FileTrayFolderScanner(platform::Platform& platform, platform::FolderWatcher& watcher,
                                             const QUrl& folderURL, FolderSortOrder sortOrder,
                                             FolderSortDirection sortDirection, std::optional<qint64> displayLimit)
    : platform_(platform),
      watcher_(watcher),
      folderURL_(folderURL),
      sortOrder_(sortOrder),
      sortDirection_(sortDirection),
      // A negative limit keeps nothing rather than everything.
      displayLimit_(displayLimit ? std::optional<qint64>(std::max<qint64>(0, *displayLimit)) : std::nullopt) {}

FileTrayFolderScanner::~FileTrayFolderScanner() { stopMonitoring(); }

void FileTrayFolderScanner::scan() {
    if (isScanning_) {
        needsRescan_ = true;
        return;
    }
    isScanning_ = true;
    QHash<QUrl, FileItem> known;
    for (const FileItem& item : files_)
        if (!known.contains(item.originalURL())) known.insert(item.originalURL(), item);
    const QDateTime now = platform_.clock().now();
    platform::Platform& p = platform_;
    // The listing holds its scanner until the result is applied, then hands it back to the
    // main queue so the last reference never drops on the background one.
    p.executor().global(platform::QoS::background).post(
        [self = shared_from_this(), &p, known = std::move(known), now]() mutable {
            QList<QUrl> urls =
                FolderContentEntry::sortedContents(p.fileSystem(), self->folderURL_, self->sortOrder_, self->sortDirection_);
            if (self->displayLimit_ && urls.size() > *self->displayLimit_) urls.resize(*self->displayLimit_);
            QList<FileItem> items;
            items.reserve(urls.size());
            for (const QUrl& url : urls) {
                if (const auto it = known.constFind(url); it != known.cend())
                    items.push_back(*it);
                else
                    items.push_back(FileItem(QUuid::createUuid(), url, now, p));
            }
            p.executor().main().post([self = std::move(self), items = std::move(items)]() mutable {
                self->applyScanResult(std::move(items));
            });
        });
}

void FileTrayFolderScanner::applyScanResult(QList<FileItem> items) {
    isScanning_ = false;
    if (!sameUrls(files_, items)) {
        files_ = std::move(items);
        emit filesChanged();
    }
    if (needsRescan_) {
        needsRescan_ = false;
        scan();
    }
}

void FileTrayFolderScanner::startMonitoring() {
    if (monitorSource_) return;
    std::weak_ptr<FileTrayFolderScanner> weak = weak_from_this();
    std::optional<platform::Subscription> watch =
        watcher_.watchNode(platform::filePathOfUrl(folderURL_), [weak] {
            if (const std::shared_ptr<FileTrayFolderScanner> self = weak.lock()) self->scheduleRescan();
        });
    if (!watch) return;
    monitorSource_ = std::move(*watch);
}

void FileTrayFolderScanner::scheduleRescan() {
    if (rescanDebounce_) rescanDebounce_->cancel();
    std::weak_ptr<FileTrayFolderScanner> weak = weak_from_this();
    rescanDebounce_ = platform_.executor().main().postAfter(kRescanDebounce, [weak] {
        const std::shared_ptr<FileTrayFolderScanner> self = weak.lock();
        if (!self) return;
        self->rescanDebounce_.reset();
        self->scan();
    });
}

void FileTrayFolderScanner::stopMonitoring() {
    if (rescanDebounce_) {
        rescanDebounce_->cancel();
        rescanDebounce_.reset();
    }
    if (monitorSource_) {
        monitorSource_->cancel();
        monitorSource_.reset();
    }
}

}  // namespace varomint
