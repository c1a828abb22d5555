#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/DrawerAppSortOrder.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"

#include <QList>

// Keys of the control-panel drawer: its sections and the order of its applications.
namespace varomint::SettingsKeys {

const SettingsKey<DrawerAppSortOrder>& drawerAppSortOrder();
const SettingsKey<QList<ControlPanelSection>>& controlPanelSections();

}  // namespace varomint::SettingsKeys
