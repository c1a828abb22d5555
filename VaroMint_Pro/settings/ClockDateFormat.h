#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The date format of the clock widget: the system's, month before day, or day before month.
enum class ClockDateFormat { system, monthDay, dayMonth };
VAROMINT_SETTINGS_ENUM(ClockDateFormat, json, system, monthDay, dayMonth);

}  // namespace varomint
