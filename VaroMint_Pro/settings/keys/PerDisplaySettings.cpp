#include "VaroMint_Pro/settings/keys/PerDisplaySettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

namespace varomint {

DockPosition dockPositionForDisplay(const Defaults& defaults, const QString& displayId) {
    const QMap<QString, DockPosition> perDisplay = defaults.get(SettingsKeys::displayDockPositionMapping());
    const auto entry = perDisplay.constFind(displayId);
    const DockPosition stored =
        entry != perDisplay.cend() ? entry.value() : defaults.get(SettingsKeys::dockPosition());
    return shownDockPosition(stored);
}

QString profileIdForDisplay(const Defaults& defaults, const QString& displayId) {
    const QMap<QString, QString> perDisplay = defaults.get(SettingsKeys::displayProfileMapping());
    const auto entry = perDisplay.constFind(displayId);
    return entry != perDisplay.cend() ? entry.value() : defaults.get(SettingsKeys::activeProfileId());
}

bool displayHasDock(const Defaults& defaults, const QString& displayId, bool isMainDisplay) {
    if (defaults.get(SettingsKeys::dockScreenMode()) == DockScreenMode::mainScreen) return isMainDisplay;
    return defaults.get(SettingsKeys::displayDockEnabledMapping()).value(displayId, true);
}

double dockPinOffsetForDisplay(const Defaults& defaults, const QString& displayId) {
    const QMap<QString, double> perDisplay = defaults.get(SettingsKeys::displayDockPinOffsetMapping());
    const auto entry = perDisplay.constFind(displayId);
    return entry != perDisplay.cend() ? entry.value() : defaults.get(SettingsKeys::dockPinOffset());
}

}  // namespace varomint
