#include "VaroMint_Pro/filetray/FileTrayPinnedFolderContentKey.h"

#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"

#include <QDir>
#include <QHashFunctions>

namespace varomint {

FileTrayPinnedFolderContentKey FileTrayPinnedFolderContentKey::make(const FileTrayPinnedFolder& folder,
                                                                   PinnedFolderBookmarkCache* bookmarks,
                                                                   const QMap<QString, FolderSortOrder>& sortOrders,
                                                                   const QMap<QString, bool>& sortReversed,
                                                                   const QMap<QString, bool>& sortDisabled,
                                                                   qint64 displayLimit) {
    const QString path = folder.resolvedPath(bookmarks);
    const FolderSort sort = FolderSort::effective(path, sortOrders, sortReversed, sortDisabled);
    return {folder.id, QDir::cleanPath(path), sort.order, sort.direction, displayLimit};
}

size_t qHash(const FileTrayPinnedFolderContentKey& key, size_t seed) {
    return qHashMulti(seed, key.folderID, key.path, int(key.sortOrder), int(key.sortDirection), key.displayLimit);
}

}  // namespace varomint
