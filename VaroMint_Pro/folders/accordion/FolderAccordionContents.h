#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/FolderSort.h"

#include <QList>

namespace platform {
class FileSystem;
}

namespace varomint {

// What the accordion shows of a folder's items: the first nine in the folder's sort order and
// how many more there are.
struct FolderAccordionContents {
    static constexpr qsizetype kMaxShownItems = 9;
    // Larger folders are not sorted: sizes and kinds would be read for every item.
    static constexpr qsizetype kMaxSortedItems = 400;

    QList<DockItem> displayItems;
    int overflowCount = 0;

    bool operator==(const FolderAccordionContents&) const = default;

    // `items` come newest first, as a folder scan gives them.
    static FolderAccordionContents arranged(const platform::FileSystem& fs, QList<DockItem> items,
                                            const FolderSort& sort);
};

}  // namespace varomint
