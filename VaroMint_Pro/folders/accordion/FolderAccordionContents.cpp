#include "VaroMint_Pro/folders/accordion/FolderAccordionContents.h"

#include "VaroMint_Pro/folders/FolderContentEntry.h"

#include <algorithm>

namespace varomint {

FolderAccordionContents FolderAccordionContents::arranged(const platform::FileSystem& fs, QList<DockItem> items,
                                                          const FolderSort& sort) {
    if (items.size() <= kMaxSortedItems)
        items = FolderContentEntry::sortDockItems(fs, std::move(items), sort.order, sort.direction);
    FolderAccordionContents contents;
    contents.overflowCount = int(std::max<qsizetype>(items.size() - kMaxShownItems, 0));
    if (items.size() > kMaxShownItems) items.erase(items.begin() + kMaxShownItems, items.end());
    contents.displayItems = std::move(items);
    return contents;
}

}  // namespace varomint
