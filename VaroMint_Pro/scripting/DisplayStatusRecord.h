#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QJsonObject>
#include <QString>

namespace varomint {

class Defaults;
class DockProfileManager;
class ScreenFunctions;

// An edge as script answers name it: "left", "right" and "top" for those, "bottom" otherwise.
QString dockPositionName(DockPosition position);

// A connected screen as get status shows it, all texts: "id" (its stable identifier), "name",
// the "profileId" and "profileName" of the profile it shows, and its effective "dockPosition",
// under the settings as they are now.
QJsonObject displayStatusRecord(const platform::Screen& screen, const ScreenFunctions& functions,
                                const DockProfileManager& profiles, const Defaults& settings);

}  // namespace varomint
