#pragma once

#include "Corvalle/shell/SettingsSearchItem.h"

#include <QList>

namespace varomint {

// The application's searchable settings, built once on first use (from any thread), and whether
// an item's control can be reached on its page now.
class SettingsSearchCatalog {
public:
    static const QList<corvalle::SettingsSearchItem>& allItems();
    static bool isAvailable(const corvalle::SettingsSearchItem& item);
};

}  // namespace varomint
