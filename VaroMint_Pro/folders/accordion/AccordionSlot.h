#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace varomint {

// One place of the accordion's fan: an item of the folder, or the slot that opens the whole
// folder in the file manager.
struct AccordionSlot {
    // "item-" and the item's id, or "open-folder": items of one name keep separate slots as long
    // as their ids differ.
    QString id;
    std::optional<DockItem> item;  // none for the open-folder slot

    static AccordionSlot forItem(DockItem item);
    static AccordionSlot openFolder();
    bool isOpenFolder() const { return !item.has_value(); }

    bool operator==(const AccordionSlot&) const = default;
};

// The accordion's slots: one per shown item, in order, then the open-folder slot, so the first
// item stands next to the dock and the open-folder slot farthest out.
std::vector<AccordionSlot> accordionSlots(const QList<DockItem>& displayItems);

}  // namespace varomint
