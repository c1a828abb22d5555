#include "VaroMint_Pro/dock/groups/AppGroupHoverTitle.h"

#include <algorithm>

namespace varomint {

std::optional<DockItem> AppGroupHoverTitle::shownMember(const std::optional<QString>& hoveredID,
                                                        const std::optional<DockItem>& focusedMember) const {
    if (hoveredID) {
        const auto found =
            std::find_if(items.cbegin(), items.cend(), [&hoveredID](const DockItem& item) { return item.id() == *hoveredID; });
        if (found != items.cend()) return *found;
    }
    return focusedMember;
}

DockHoverStatusLabel::Content AppGroupHoverTitle::content(const std::optional<DockItem>& shown,
                                                          QList<QColor> valueColors) const {
    return {.title = groupName,
            .value = shown ? std::optional(shown->displayName()) : std::nullopt,
            .placeholder = std::nullopt,
            .isActive = shown.has_value(),
            .reservesValueSpace = true,
            .valueColors = shown ? std::move(valueColors) : QList<QColor>{}};
}

}  // namespace varomint
