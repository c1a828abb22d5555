#include "VaroMint_Pro/settingspages/filetray/PinnedFolderList.h"

#include <QStringList>

#include <algorithm>

namespace varomint::pinnedfolderlist {

namespace {

qsizetype indexOf(const QList<FileTrayPinnedFolder>& folders, const QString& id) {
    const auto found = std::ranges::find(folders, id, &FileTrayPinnedFolder::id);
    return found == folders.end() ? -1 : found - folders.begin();
}

}  // namespace

bool isFull(const QList<FileTrayPinnedFolder>& folders) { return folders.size() >= kMaximumFolders; }

std::optional<QList<FileTrayPinnedFolder>> appended(const QList<FileTrayPinnedFolder>& folders,
                                                    const FileTrayPinnedFolder& folder) {
    if (isFull(folders)) return std::nullopt;
    if (std::ranges::any_of(folders, [&folder](const FileTrayPinnedFolder& f) { return f.path == folder.path; }))
        return std::nullopt;
    QList<FileTrayPinnedFolder> result = folders;
    result.append(folder);
    return result;
}

qint64 zoneSize(const QList<FileTrayPinnedFolder>& folders, const QString& id) {
    const qsizetype at = indexOf(folders, id);
    if (at < 0) return 0;
    const std::optional<qint64> cap = folders[at].maxZoneSlots;
    if (!cap || *cap <= 0) return 0;
    return std::min(*cap, kMaximumZoneSlots);
}

std::optional<QList<FileTrayPinnedFolder>> withZoneSize(const QList<FileTrayPinnedFolder>& folders, const QString& id,
                                                        qint64 slotCount) {
    const qsizetype at = indexOf(folders, id);
    if (at < 0) return std::nullopt;
    QList<FileTrayPinnedFolder> result = folders;
    result[at].maxZoneSlots = slotCount <= 0 ? std::nullopt : std::optional<qint64>(std::min(slotCount, kMaximumZoneSlots));
    return result;
}

QList<FileTrayPinnedFolder> reordered(const QList<FileTrayPinnedFolder>& folders, const QStringList& ids) {
    QList<FileTrayPinnedFolder> result;
    QList<FileTrayPinnedFolder> rest = folders;
    for (const QString& id : ids) {
        const qsizetype at = indexOf(rest, id);
        if (at >= 0) result.append(rest.takeAt(at));
    }
    result.append(rest);
    return result;
}

std::optional<QString> selectionIn(const QList<FileTrayPinnedFolder>& folders, const std::optional<QString>& selected) {
    if (selected && indexOf(folders, *selected) >= 0) return selected;
    if (folders.isEmpty()) return std::nullopt;
    return folders.front().id;
}

}  // namespace varomint::pinnedfolderlist
