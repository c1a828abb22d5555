#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// What a click on a file in the file tray does: open it or show it in Finder.
enum class FileTrayTapAction { open, showInFinder };
VAROMINT_SETTINGS_ENUM(FileTrayTapAction, rawValue, open, showInFinder);

}  // namespace varomint
