#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QString>

#include <optional>

namespace varomint {

class DockProfileManager;

// The names the dock page gives pinned items that have no name of their own: separators,
// spacers and the two anchors. None for every other item.
std::optional<QString> fixedPinnedItemName(const DockItem& item);

// The name the item inspector shows: the fixed name, a widget stack reference's stack name as
// the store finds it, else the item's own display name.
QString pinnedItemDisplayName(const DockItem& item, const DockProfileManager& profiles);

}  // namespace varomint
