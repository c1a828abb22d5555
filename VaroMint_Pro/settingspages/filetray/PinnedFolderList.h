#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"

#include <QList>
#include <QString>

#include <optional>

namespace varomint::pinnedfolderlist {

// How the pinned folders section changes the stored list: each returns the list to store, or
// none when nothing is to be written.

inline constexpr qsizetype kMaximumFolders = 3;
inline constexpr qint64 kMaximumZoneSlots = 12;

bool isFull(const QList<FileTrayPinnedFolder>& folders);
// `folder` last, unless the list is full or a folder with the same stored path is pinned.
std::optional<QList<FileTrayPinnedFolder>> appended(const QList<FileTrayPinnedFolder>& folders,
                                                    const FileTrayPinnedFolder& folder);
// The zone size shown for the folder: 0 ("Unlimited") for no cap, a cap of 0 or less, or a
// folder no longer pinned; otherwise the cap, at most 12.
qint64 zoneSize(const QList<FileTrayPinnedFolder>& folders, const QString& id);
// The folder's cap set to `slotCount` (none for 0 or less, at most 12); none when it is gone.
std::optional<QList<FileTrayPinnedFolder>> withZoneSize(const QList<FileTrayPinnedFolder>& folders, const QString& id,
                                                        qint64 slotCount);
// The folders reordered as `ids` says; folders it leaves out keep their place at the end.
QList<FileTrayPinnedFolder> reordered(const QList<FileTrayPinnedFolder>& folders, const QStringList& ids);
// The selection after the list became `folders`: kept while its folder is pinned, else the
// first folder, else none.
std::optional<QString> selectionIn(const QList<FileTrayPinnedFolder>& folders, const std::optional<QString>& selected);

}  // namespace varomint::pinnedfolderlist
