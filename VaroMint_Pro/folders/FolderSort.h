#pragma once

#include "VaroMint_Pro/settingsvalues/FolderSortOrder.h"

#include <QMap>
#include <QString>

namespace varomint {

class Defaults;

// The system symbol a folder's sort button shows for its order (the title is displayName).
QString symbolName(FolderSortOrder order);

// Never stored: derived from the reversed and disabled entries of a folder.
enum class FolderSortDirection { ascending, descending, none };

QString tooltip(FolderSortDirection direction);
// The direction button's next step: descending, none, ascending, descending.
FolderSortDirection successor(FolderSortDirection direction);

// A folder's order and direction, read and written by one rule for every view that sorts it.
struct FolderSort {
    FolderSortOrder order = FolderSortOrder::dateModified;
    FolderSortDirection direction = FolderSortDirection::descending;

    bool operator==(const FolderSort&) const = default;

    // A folder without entries sorts by modification date, descending; a disabled entry wins
    // over a reversed one.
    static FolderSort effective(const QString& path, const QMap<QString, FolderSortOrder>& sortOrders,
                                const QMap<QString, bool>& sortReversed, const QMap<QString, bool>& sortDisabled);
    static FolderSort read(const Defaults& defaults, const QString& path);

    // Turning sorting off keeps the reversed entry, so turning it on again restores the direction.
    static void storeDirection(Defaults& defaults, const QString& path, FolderSortDirection direction);
    static void cycleDirection(Defaults& defaults, const QString& path);
    // Choosing an order turns sorting back on in the direction the reversed entry says.
    static void chooseOrder(Defaults& defaults, const QString& path, FolderSortOrder order);
};

}  // namespace varomint
