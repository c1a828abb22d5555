#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The quality of window image captures.
enum class WindowCaptureQuality { nominal, best };
VAROMINT_SETTINGS_ENUM(WindowCaptureQuality, rawValue, nominal, best);

}  // namespace varomint
