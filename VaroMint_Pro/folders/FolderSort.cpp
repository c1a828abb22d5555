#include "VaroMint_Pro/folders/FolderSort.h"

namespace varomint {

FolderSort FolderSort::effective(const QString& path, const QMap<QString, FolderSortOrder>& sortOrders,
                                 const QMap<QString, bool>& sortReversed, const QMap<QString, bool>& sortDisabled) {
    FolderSort sort;
    sort.key = sortOrders.value(path, FolderSortOrder::dateModified);
    if (sortDisabled.value(path, false))
        sort.direction = Direction::unsorted;
    else if (sortReversed.value(path, false))
        sort.direction = Direction::reversed;
    return sort;
}

}  // namespace varomint
