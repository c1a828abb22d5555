#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"

#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"

namespace varomint {

FileTrayPinnedFolderContentStore::FileTrayPinnedFolderContentStore(PinnedFolderBookmarkCache* bookmarks)
    : bookmarks_(bookmarks) {}

FileTrayPinnedFolderContentStore::~FileTrayPinnedFolderContentStore() { removeAll(); }

void FileTrayPinnedFolderContentStore::removeAll() {
    for (const std::shared_ptr<FileTrayFolderScanner>& scanner : std::as_const(scanners_)) scanner->stopMonitoring();
    scanners_.clear();
}

std::shared_ptr<FileTrayFolderScanner> FileTrayPinnedFolderContentStore::scanner(const FileTrayPinnedFolderContentKey& key,
                                                                                  const QUrl& folderURL) {
    if (const auto it = scanners_.constFind(key); it != scanners_.cend()) return *it;
    std::shared_ptr<FileTrayFolderScanner> made =
        FileTrayFolderScanner::make(folderURL, key.sortOrder, key.sortDirection, key.displayLimit);
    scanners_.insert(key, made);
    made->scan();
    made->startMonitoring();
    return made;
}

std::shared_ptr<FileTrayFolderScanner> FileTrayPinnedFolderContentStore::existingScanner(
    const FileTrayPinnedFolderContentKey& key) const {
    return scanners_.value(key);
}

void FileTrayPinnedFolderContentStore::prefetch(const QList<FileTrayPinnedFolder>& folders,
                                                const QMap<QString, FolderSortOrder>& sortOrders,
                                                const QMap<QString, bool>& sortReversed,
                                                const QMap<QString, bool>& sortDisabled,
                                                std::optional<qint64> displayLimit) {
    const qint64 limit = displayLimit.value_or(kDefaultDisplayLimit);
    QSet<FileTrayPinnedFolderContentKey> wanted;
    for (const FileTrayPinnedFolder& folder : folders) {
        if (!folder.isAccessibleDirectory(bookmarks_)) continue;
        const FileTrayPinnedFolderContentKey key =
            FileTrayPinnedFolderContentKey::make(folder, bookmarks_, sortOrders, sortReversed, sortDisabled, limit);
        scanner(key, folder.resolvedURL(bookmarks_));
        wanted.insert(key);
    }
    pruneScanners(wanted);
}

void FileTrayPinnedFolderContentStore::pruneScanners(const QSet<FileTrayPinnedFolderContentKey>& keep) {
    QList<FileTrayPinnedFolderContentKey> unwanted;
    for (auto it = scanners_.cbegin(); it != scanners_.cend(); ++it)
        if (!keep.contains(it.key())) unwanted.push_back(it.key());
    for (const FileTrayPinnedFolderContentKey& key : unwanted) {
        scanners_.value(key)->stopMonitoring();
        scanners_.remove(key);
    }
}

}  // namespace varomint
