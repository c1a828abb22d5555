#include "VaroMint_Pro/settings/keys/PerDisplaySettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/DockSettings.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

namespace varomint {

DockPosition dockPositionForDisplay(const Defaults& defaults, const DisplayKey& displayId) {
    return resolveDockPositionForDisplay(displayId, defaults.get(SettingsKeys::displayDockPositionMapping()),
                                         defaults.get(SettingsKeys::dockPosition()));
}

QString profileIdForDisplay(const Defaults& defaults, const DisplayKey& displayId) {
    return perDisplayValue(defaults.get(SettingsKeys::displayProfileMapping()), displayId)
        .value_or(defaults.get(SettingsKeys::activeProfileId()));
}

bool displayHasDock(const Defaults& defaults, const DisplayKey& displayId, bool isMainDisplay) {
    if (defaults.get(SettingsKeys::dockScreenMode()) == DockScreenMode::mainScreen) return isMainDisplay;
    return perDisplayValue(defaults.get(SettingsKeys::displayDockEnabledMapping()), displayId).value_or(true);
}

double dockPinOffsetForDisplay(const Defaults& defaults, const DisplayKey& displayId) {
    return perDisplayValue(defaults.get(SettingsKeys::displayDockPinOffsetMapping()), displayId)
        .value_or(defaults.get(SettingsKeys::dockPinOffset()));
}

}  // namespace varomint
