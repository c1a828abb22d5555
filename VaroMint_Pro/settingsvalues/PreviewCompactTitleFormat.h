#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What a row of the compact preview list shows as its text.
enum class PreviewCompactTitleFormat { titleOnly, appNameAndTitle, appNameOnly };
VAROMINT_SETTINGS_ENUM(PreviewCompactTitleFormat, rawValue, titleOnly, appNameAndTitle, appNameOnly);

// The title shown for the case, localized each time it is asked for.
QString displayName(PreviewCompactTitleFormat value);

}  // namespace varomint
