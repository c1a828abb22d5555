#include "VaroMint_Pro/folders/accordion/AccordionSlot.h"

namespace varomint {

AccordionSlot AccordionSlot::forItem(DockItem item) {
    QString id = QStringLiteral("item-") + item.id();
    return {std::move(id), std::move(item)};
}

AccordionSlot AccordionSlot::openFolder() { return {QStringLiteral("open-folder"), std::nullopt}; }

std::vector<AccordionSlot> accordionSlots(const QList<DockItem>& displayItems) {
    std::vector<AccordionSlot> list;
    list.reserve(std::size_t(displayItems.size()) + 1);
    for (const DockItem& item : displayItems) list.push_back(AccordionSlot::forItem(item));
    list.push_back(AccordionSlot::openFolder());
    return list;
}

}  // namespace varomint
