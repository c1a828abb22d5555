#pragma once

#include "VaroMint_Pro/folders/FolderSort.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace varomint {

struct FileTrayPinnedFolder;
class PinnedFolderBookmarkCache;

// One way of listing one pinned folder: which folder, its standardized resolved path, the
// order, the direction and how many entries.
struct FileTrayPinnedFolderContentKey {
    QString folderID;
    QString path;
    FolderSortOrder sortOrder = FolderSortOrder::dateModified;
    FolderSortDirection sortDirection = FolderSortDirection::descending;
    qint64 displayLimit = 0;

    bool operator==(const FileTrayPinnedFolderContentKey&) const = default;

    // The key of `folder`, resolved through `bookmarks`, under the sort settings (keyed by the
    // folder's resolved path) and `displayLimit`. [main]
    static FileTrayPinnedFolderContentKey make(const FileTrayPinnedFolder& folder, PinnedFolderBookmarkCache* bookmarks,
                                               const QMap<QString, FolderSortOrder>& sortOrders,
                                               const QMap<QString, bool>& sortReversed,
                                               const QMap<QString, bool>& sortDisabled, qint64 displayLimit);
};

size_t qHash(const FileTrayPinnedFolderContentKey& key, size_t seed = 0);

}  // namespace varomint
