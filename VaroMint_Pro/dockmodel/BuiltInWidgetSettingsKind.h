#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The built-in widget types that have settings; each raw value is also the widget's type id and
// the JSON key of its settings record.
enum class BuiltInWidgetSettingsKind { clock, weather, nowPlaying, showDesktop, trash };
VAROMINT_SETTINGS_ENUM(BuiltInWidgetSettingsKind, rawValue, clock, weather, nowPlaying, showDesktop, trash);

}  // namespace varomint
