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
class PinnedFolderBookmarkCache;

// One folder scanner per content key, shared by every dock window and view. Prefetch creates
// the scanners of the pinned folders and stops all others; the scanners are stopped when the
// store goes, which must be before their platform. [main]
class FileTrayPinnedFolderContentStore {
public:
    // The listing limit when the caller gives none.
    static constexpr qint64 kDefaultDisplayLimit = 12;

    // The folders are found through `bookmarks`; without it each bookmark is resolved anew.
    explicit FileTrayPinnedFolderContentStore(PinnedFolderBookmarkCache* bookmarks = nullptr);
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

    // Where the folders' bookmarks led; what the sections listing them resolve through.
    PinnedFolderBookmarkCache* bookmarks() const { return bookmarks_; }
    QList<FileTrayPinnedFolderContentKey> keys() const { return scanners_.keys(); }
    int count() const { return int(scanners_.size()); }

private:
    void removeAll();

    PinnedFolderBookmarkCache* const bookmarks_;
    QHash<FileTrayPinnedFolderContentKey, std::shared_ptr<FileTrayFolderScanner>> scanners_;
};

}  // namespace varomint
