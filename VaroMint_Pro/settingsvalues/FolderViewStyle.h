#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The view in which a pinned folder opens.
enum class FolderViewStyle { list, grid, accordion };
VAROMINT_SETTINGS_ENUM(FolderViewStyle, rawValue, list, grid, accordion);

// The title shown for the case, localized each time it is asked for.
QString displayName(FolderViewStyle value);

}  // namespace varomint
