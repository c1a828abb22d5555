#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

namespace varomint {

const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::allItems() {
    static const QList<corvalle::SettingsSearchItem> items;
    return items;
}

bool SettingsSearchCatalog::isAvailable(const corvalle::SettingsSearchItem& /*item*/) { return true; }

}  // namespace varomint
