#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// Which application shows folders and files: the system's default, Finder or a chosen one.
enum class PreferredFileManager { systemDefault, finder, custom };
VAROMINT_SETTINGS_ENUM(PreferredFileManager, rawValue, systemDefault, finder, custom);

}  // namespace varomint
