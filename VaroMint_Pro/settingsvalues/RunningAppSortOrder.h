#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// How running applications are ordered wherever the dock lists them: by process start time,
// oldest first, or by name. Stored in settings as the JSON text of its raw value.
enum class RunningAppSortOrder { processStartTime, alphabetical };
VAROMINT_SETTINGS_ENUM(RunningAppSortOrder, json, processStartTime, alphabetical);

// Localized title for the settings picker.
QString displayName(RunningAppSortOrder order);

}  // namespace varomint
