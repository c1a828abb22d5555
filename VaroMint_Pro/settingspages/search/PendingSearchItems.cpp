#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

namespace varomint {

#define VAROMINT_PENDING_LIST(name)                                           \
    const QList<corvalle::SettingsSearchItem>& SettingsSearchCatalog::name() { \
        static const QList<corvalle::SettingsSearchItem> items;               \
        return items;                                                         \
    }
VAROMINT_PENDING_LIST(widgetsItems)
VAROMINT_PENDING_LIST(controlCenterItems)
VAROMINT_PENDING_LIST(fileTrayItems)
VAROMINT_PENDING_LIST(appearanceItems)
VAROMINT_PENDING_LIST(interactionsItems)
VAROMINT_PENDING_LIST(previewsItems)

corvalle::SettingsSearchItem SettingsSearchCatalog::windowControlItem(PreviewAction) { return {}; }

}  // namespace varomint
