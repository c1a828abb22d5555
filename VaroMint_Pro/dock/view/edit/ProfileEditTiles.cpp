#include "VaroMint_Pro/dock/view/edit/ProfileEditTiles.h"

namespace varomint {

std::optional<DockItem> ProfileEditTiles::sourceItem(const DockIconModel& icon) {
    const DockIconModel::Case& tile = icon.value();
    if (const auto* state = std::get_if<DockAppState>(&tile)) return state->pinnedItem;
    if (const auto* item = std::get_if<DockIconModel::ItemTile>(&tile)) return item->item;
    if (const auto* group = std::get_if<DockIconModel::AppGroupTile>(&tile)) return group->item;
    if (const auto* stack = std::get_if<WidgetStackConfig>(&tile)) return DockItem(DockItem::WidgetStackReference{stack->id});
    return std::nullopt;
}

QString ProfileEditTiles::configItemID(const DockIconModel& icon) {
    const DockIconModel::Case& tile = icon.value();
    if (const auto* state = std::get_if<DockAppState>(&tile)) return state->pinnedItem ? state->pinnedItem->id() : state->id;
    if (const auto* separator = std::get_if<DockIconModel::Separator>(&tile)) return QStringLiteral("separator:") + separator->id;
    if (const auto* spacer = std::get_if<DockIconModel::Spacer>(&tile)) return QStringLiteral("spacer:") + spacer->id;
    if (const auto* stack = std::get_if<WidgetStackConfig>(&tile)) return QStringLiteral("widgetStack:") + stack->id;
    // Folders, files, links and groups are their item's id; windows, boundaries and anchors their own.
    return icon.id();
}

bool ProfileEditTiles::isMarker(const DockIconModel& icon) {
    const DockIconModel::Case& value = icon.value();
    return std::holds_alternative<DockZoneEdge>(value) ||
           std::holds_alternative<DockIconModel::RunningAppsAnchor>(value) ||
           std::holds_alternative<DockIconModel::HandoffAnchor>(value);
}

std::optional<DockItem> ProfileEditTiles::sourceItem(qsizetype index) const {
    if (!contains(index)) return std::nullopt;
    return sourceItem(icons_[index]);
}

std::optional<QString> ProfileEditTiles::windowTileItem(qsizetype index) const {
    if (!contains(index)) return std::nullopt;
    const DockAppState* state = std::get_if<DockAppState>(&icons_[index].value());
    if (!state || !state->windowID || !state->pinnedItem) return std::nullopt;
    return state->pinnedItem->id();
}

qsizetype ProfileEditTiles::normalizeSlot(qsizetype slot) const {
    if (slot <= 0 || slot >= icons_.size()) return slot;
    const std::optional<QString> item = windowTileItem(slot - 1);
    if (!item || windowTileItem(slot) != item) return slot;
    qsizetype start = slot - 1;
    while (start > 0 && windowTileItem(start - 1) == item) --start;
    qsizetype end = slot + 1;
    while (end < icons_.size() && windowTileItem(end) == item) ++end;
    return end - slot < slot - start ? end : start;
}

bool ProfileEditTiles::isNoOpMove(qsizetype slot, qsizetype source) const {
    if (!contains(source)) return false;
    const QString moved = configItemID(icons_[source]);
    if (slot >= 0 && slot < icons_.size() && configItemID(icons_[slot]) == moved) return true;
    if (slot == 0) return false;
    return contains(slot - 1) && configItemID(icons_[slot - 1]) == moved;
}

qsizetype ProfileEditTiles::configInsertionIndex(const QList<DockItem>& pinnedItems, qsizetype slot) const {
    if (!contains(slot)) return pinnedItems.size();
    const QString id = configItemID(icons_[slot]);
    for (qsizetype i = 0; i < pinnedItems.size(); ++i)
        if (pinnedItems[i].id() == id) return i;
    return pinnedItems.size();
}

}  // namespace varomint
