#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The layout of the now-playing panel.
enum class NowPlayingPanelMode { compact, full };
VAROMINT_SETTINGS_ENUM(NowPlayingPanelMode, json, compact, full);

}  // namespace varomint
