#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The text size of a compact preview row; automatic follows the item size.
enum class PreviewCompactTextSize { automatic, extraSmall, small, medium, large, extraLarge };
VAROMINT_SETTINGS_ENUM(PreviewCompactTextSize, json, automatic, extraSmall, small, medium, large, extraLarge);

// The title shown for the case, localized each time it is asked for.
QString displayName(PreviewCompactTextSize value);

}  // namespace varomint
