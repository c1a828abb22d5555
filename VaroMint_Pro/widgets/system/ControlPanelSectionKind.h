#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What one section of the control panel drawer shows. Stored by its raw value inside the
// section record.
enum class ControlPanelSectionKind { apps, profiles, system, power };
VAROMINT_SETTINGS_ENUM(ControlPanelSectionKind, rawValue, apps, profiles, system, power);

// Localized name of the kind.
QString displayName(ControlPanelSectionKind kind);
// The symbol the control center settings page shows for the kind.
QString symbolName(ControlPanelSectionKind kind);

}  // namespace varomint
