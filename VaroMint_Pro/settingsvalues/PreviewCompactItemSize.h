#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The size of a row of the compact preview list.
enum class PreviewCompactItemSize { xSmall, small, medium, large, xLarge };
VAROMINT_SETTINGS_ENUM(PreviewCompactItemSize, rawValue, xSmall, small, medium, large, xLarge);

// The title shown for the case, localized each time it is asked for.
QString displayName(PreviewCompactItemSize value);

// The side in points of a row's app icon when no icon size is set.
double automaticIconSize(PreviewCompactItemSize value);

}  // namespace varomint
