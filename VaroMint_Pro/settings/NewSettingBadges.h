#pragma once

#include "VaroMint_Pro/settings/SettingsNewBadgeService.h"

#include "Corvalle/shell/SettingsSearchItem.h"

#include <QList>

#include <memory>

namespace corvalle {
class SettingsNewBadgeRegistry;
class SettingsNewBadgeSlot;
}  // namespace corvalle

namespace varomint {

// The settings window's new-setting registry for one opening: the catalogue's items that the
// badge service counts as new, each sighting reported to the service. [main]
std::shared_ptr<corvalle::SettingsNewBadgeRegistry> newSettingBadgeRegistry(
    const SettingsNewBadgeService& service, const QList<corvalle::SettingsSearchItem>& catalogue);

// "Mark all as seen": the open window's dots go, then every catalogue id counts as known. [main]
void markAllSettingsSeen(const QList<corvalle::SettingsSearchItem>& catalogue, const corvalle::SettingsNewBadgeSlot& slot,
                         platform::Platform& platform = platform::Platform::current());

}  // namespace varomint
