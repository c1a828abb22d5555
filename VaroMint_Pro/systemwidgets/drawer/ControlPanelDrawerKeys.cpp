#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using ControlPanelSections = QList<ControlPanelSection>;
}  // namespace

VAROMINT_SETTINGS_KEY(drawerAppSortOrder, DrawerAppSortOrder, DrawerAppSortOrder::alphabetical)
VAROMINT_SETTINGS_KEY(controlPanelSections, ControlPanelSections, ControlPanelSection::defaultSections())

}  // namespace varomint::SettingsKeys
