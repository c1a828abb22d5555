#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentStore.h"

#include "Platform/core/Platform.h"
#include "VaroMint_Pro/filetray/FileTrayFolderScanner.h"

namespace varomint {

FileTrayPinnedFolderContentStore& FileTrayPinnedFolderContentStore::shared() {
    // Never destroyed: its scanners' watches belong to the platform, which is gone by the time
    // statics are torn down at exit.
    static FileTrayPinnedFolderContentStore* const store = new FileTrayPinnedFolderContentStore;
    // Scanners list and watch one platform's files; the next platform starts without them.
    const std::uint64_t current = platform::Platform::current().id();
    if (store->platformId_ != current) {
        store->removeAll();
        store->platformId_ = current;
    }
    return *store;
}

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
        if (!folder.isAccessibleDirectory()) continue;
        const FileTrayPinnedFolderContentKey key =
            FileTrayPinnedFolderContentKey::make(folder, sortOrders, sortReversed, sortDisabled, limit);
        scanner(key, folder.resolvedURL());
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
