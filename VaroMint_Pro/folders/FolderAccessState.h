#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform {
class Bundles;
class FileSystem;
}  // namespace platform

namespace varomint {

class Defaults;

// Whether a pinned folder could be read at its last scan. A tile starts accessible.
enum class FolderAccessState { accessible, permissionDenied, missing };

// One scan of a pinned folder: its items newest first when it was listed, else why not.
struct FolderScanResult {
    FolderAccessState state = FolderAccessState::missing;
    QList<DockItem> items;  // empty unless accessible

    bool operator==(const FolderScanResult&) const = default;

    // Touches only the file system, so it runs off the main thread. A refused read is told
    // apart from an empty folder; any other failure counts as missing. Entries whose values
    // cannot be read stay, as files dated the distant past, so they sort last.
    static FolderScanResult scanFolder(const platform::FileSystem& fs, const platform::Bundles& bundles,
                                       const QString& path);
};

// The number a folder tile's count badge shows: the count of its last successful scan, 0
// included, while the badge is on for a folder item and the folder is not refusing reads.
std::optional<int> itemCountBadgeValue(bool showsItemCountBadge, bool isFolder, FolderAccessState state,
                                       const std::optional<QList<DockItem>>& folderContents);

// Whether a folder's tiles show the count badge, as its settings toggle reads and writes it:
// only that path enters or leaves the stored set.
bool showsItemCountBadge(const Defaults& defaults, const QString& path);
void setShowsItemCountBadge(const Defaults& defaults, const QString& path, bool shows);

// The round badge on a tile whose folder cannot be read.
struct FolderStatusBadge {
    FolderAccessState state = FolderAccessState::accessible;
    double iconSize = 0;
    double textSize = 0;

    double diameter() const;
    double symbolSide() const { return diameter() * 0.55; }
    // Empty for an accessible folder, whose tile shows no badge.
    QString symbolName() const;
};

}  // namespace varomint
