#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderSort.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

namespace platform {
class Bundles;
class FileSystem;
}  // namespace platform

namespace varomint {

// The date of an entry the file system gives none for: before every real date.
QDateTime distantPast();

// Entries a file browser hides: on Linux, names that begin with a dot.
bool isHiddenEntryName(const QString& name);

// The dock item for one entry of a folder: an application for a ".app" bundle, else a folder
// for a directory, else a file.
DockItem folderEntryItem(const platform::Bundles& bundles, const QString& path, bool isDirectory);

// One entry of a listed folder. The orderings are stateless and run on any thread; order and
// direction are always passed in.
struct FolderContentEntry {
    QUrl url;
    QString name;  // the last path component, extension included
    QDateTime modifiedDate;
    qint64 size = 0;  // 0 for directories and bundles
    QString kind;     // the localized type description; empty when the system gives none
    bool isDirectory = false;

    bool operator==(const FolderContentEntry&) const = default;

    // The folder's direct entries in listing order, hidden ones skipped. Only regular files and
    // directories are kept (a symbolic link is not followed); an entry whose values cannot be
    // read is left out. A folder that cannot be listed gives an empty list.
    static QList<FolderContentEntry> listContents(const platform::FileSystem& fs, const QUrl& folder);
    static QList<FolderContentEntry> sortEntries(QList<FolderContentEntry> entries, FolderSortOrder order,
                                                 FolderSortDirection direction);
    static QList<QUrl> sortedContents(const platform::FileSystem& fs, const QUrl& folder, FolderSortOrder order,
                                      FolderSortDirection direction);
    static QList<DockItem> sortedDockItems(const platform::FileSystem& fs, const platform::Bundles& bundles,
                                           const QUrl& folder, FolderSortOrder order, FolderSortDirection direction);
    // Items already newest first, as a folder scan gives them: by date they are only kept or
    // reversed. Sizes and kinds are read once per item, 0 and empty for items without a path.
    static QList<DockItem> sortDockItems(const platform::FileSystem& fs, QList<DockItem> items,
                                         FolderSortOrder order, FolderSortDirection direction);
};

}  // namespace varomint
