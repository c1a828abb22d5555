#pragma once

#include "VaroMint_Pro/settings/FolderSortOrder.h"

#include <QMap>
#include <QString>

namespace varomint {

// How a pinned folder's items are ordered, built from its entries in the three per-folder sort
// maps. `unsorted` leaves the items in the order the folder lists them.
struct FolderSort {
    enum class Direction { normal, reversed, unsorted };

    FolderSortOrder key = FolderSortOrder::dateModified;
    Direction direction = Direction::normal;

    bool operator==(const FolderSort&) const = default;

    // A folder without entries sorts by modification date in the normal direction; a disabled
    // entry overrides the others.
    static FolderSort effective(const QString& path, const QMap<QString, FolderSortOrder>& sortOrders,
                                const QMap<QString, bool>& sortReversed, const QMap<QString, bool>& sortDisabled);
};

}  // namespace varomint
