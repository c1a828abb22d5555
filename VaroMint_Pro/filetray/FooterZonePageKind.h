#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QStringView>

#include <optional>
#include <type_traits>

namespace varomint {

// One page of the footer zone under the dock. Stored in settings as the JSON text of its raw
// value.
enum class FooterZonePageKind { fileTray, runningApps };
VAROMINT_SETTINGS_ENUM(FooterZonePageKind, json, fileTray, runningApps);

// Reading is lenient: the older name "dockSet" is the running applications page, and any other
// string falls back to the file tray. Writing only ever gives the two raw values.
std::optional<FooterZonePageKind> decodeSettingsJson(std::type_identity<FooterZonePageKind>, QStringView decoded);

}  // namespace varomint
