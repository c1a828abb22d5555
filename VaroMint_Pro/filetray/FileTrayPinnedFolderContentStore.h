#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentKey.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/folders/FolderSort.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace varomint {

class FileTrayFolderScanner;

// One folder scanner per content key, shared by every dock window and view. Prefetch creates
// the scanners of the pinned folders and stops all others. One store serves the process
// (`shared`); a platform installed later (a test's desktop) finds it empty, its scanners
// stopped. [main]
class FileTrayPinnedFolderContentStore {
public:
    // The listing limit when the caller gives none.
    static constexpr qint64 kDefaultDisplayLimit = 12;

    static FileTrayPinnedFolderContentStore& shared();
    FileTrayPinnedFolderContentStore() = default;
    ~FileTrayPinnedFolderContentStore();
    FileTrayPinnedFolderContentStore(const FileTrayPinnedFolderContentStore&) = delete;
    FileTrayPinnedFolderContentStore& operator=(const FileTrayPinnedFolderContentStore&) = delete;

    // The scanner of `key`; a new one lists `folderURL` and starts watching it. An existing one
    // is returned as it is, whatever URL is passed.
    std::shared_ptr<FileTrayFolderScanner> scanner(const FileTrayPinnedFolderContentKey& key, const QUrl& folderURL);
    // The scanner held for `key`, never creating one; null when there is none.
    std::shared_ptr<FileTrayFolderScanner> existingScanner(const FileTrayPinnedFolderContentKey& key) const;
    // Scanners for the folders that are accessible directories (in their sort settings, keyed by
    // resolved path), every other scanner stopped and dropped. Callers pass the shown folders.
    void prefetch(const QList<FileTrayPinnedFolder>& folders, const QMap<QString, FolderSortOrder>& sortOrders,
                  const QMap<QString, bool>& sortReversed, const QMap<QString, bool>& sortDisabled,
                  std::optional<qint64> displayLimit = std::nullopt);
    // Stops and drops every scanner whose key is not in `keep`.
    void pruneScanners(const QSet<FileTrayPinnedFolderContentKey>& keep);

    QList<FileTrayPinnedFolderContentKey> keys() const { return scanners_.keys(); }
    int count() const { return int(scanners_.size()); }

private:
    void removeAll();

    QHash<FileTrayPinnedFolderContentKey, std::shared_ptr<FileTrayFolderScanner>> scanners_;
    std::uint64_t platformId_ = 0;
};

}  // namespace varomint
