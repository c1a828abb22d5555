#include "VaroMint_Pro/scripting/DisplayStatusRecord.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

namespace varomint {

QString dockPositionName(DockPosition position) {
    switch (position) {
    case DockPosition::left: return QStringLiteral("left");
    case DockPosition::right: return QStringLiteral("right");
    case DockPosition::top: return QStringLiteral("top");
    case DockPosition::bottom: break;
    }
    return QStringLiteral("bottom");
}

QJsonObject displayStatusRecord(const platform::Screen& screen, const ScreenFunctions& functions,
                                const DockProfileManager& profiles, const Defaults& settings) {
    namespace K = SettingsKeys;
    const DisplayKey key = functions.displayKey(screen);
    const DockProfile profile = profiles.profileForDisplay(key, settings.get(K::displayProfileMapping()));
    const DockPosition edge = resolveDockPositionForDisplay(key, settings.get(K::displayDockPositionMapping()),
                                                            settings.get(K::dockPosition()));
    return {
        {QStringLiteral("id"), key.stableIdentifier},
        {QStringLiteral("name"), screen.localizedName},
        {QStringLiteral("profileId"), profile.id},
        {QStringLiteral("profileName"), profile.name},
        {QStringLiteral("dockPosition"), dockPositionName(edge)},
    };
}

}  // namespace varomint
