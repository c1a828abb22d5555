#include "VaroMint_Pro/settings/NewSettingBadges.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"

namespace varomint {

std::shared_ptr<corvalle::SettingsNewBadgeRegistry> newSettingBadgeRegistry(
    const SettingsNewBadgeService& service, const QList<corvalle::SettingsSearchItem>& catalogue) {
    const QStringList& ids = service.registry().itemIDs;
    QList<corvalle::SettingsSearchItem> newItems;
    for (const corvalle::SettingsSearchItem& item : catalogue)
        if (ids.contains(item.id)) newItems.append(item);
    return std::make_shared<corvalle::SettingsNewBadgeRegistry>(newItems, service.registry().onSeen);
}

void markAllSettingsSeen(const QList<corvalle::SettingsSearchItem>& catalogue, const corvalle::SettingsNewBadgeSlot& slot,
                         platform::Platform& platform) {
    QStringList ids;
    for (const corvalle::SettingsSearchItem& item : catalogue) ids.append(item.id);
    SettingsNewBadgeService::markAllSeen(
        ids,
        [&slot] {
            if (slot.current()) slot.current()->markAllSeen();
        },
        platform);
}

}  // namespace varomint
