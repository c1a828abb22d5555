#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The scroll direction of the window switcher's list of previews.
enum class PreviewPanelScrollDirection { vertical, horizontal };
VAROMINT_SETTINGS_ENUM(PreviewPanelScrollDirection, rawValue, vertical, horizontal);

// The title shown for the case, localized each time it is asked for.
QString displayName(PreviewPanelScrollDirection value);

}  // namespace varomint
