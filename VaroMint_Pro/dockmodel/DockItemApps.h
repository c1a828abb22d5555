#pragma once

#include "VaroMint_Pro/dockmodel/DockItem.h"

#include <QList>

namespace varomint {

// The app items an item stands for: an app itself; a group's members in order, nested groups
// flattened; nothing for every other kind.
QList<DockItem> appItems(const DockItem& item);

// The app items of `items` in order, each app key once (the first item with it wins).
QList<DockItem> uniqueAppItems(const QList<DockItem>& items);

}  // namespace varomint
