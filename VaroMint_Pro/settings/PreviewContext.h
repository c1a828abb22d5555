#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

namespace varomint {

// The surface a list of window previews is made for; it selects which group of preview settings
// applies.
enum class PreviewContext { dockPreview, altTabWindowSwitcher, glance };
VAROMINT_SETTINGS_ENUM(PreviewContext, rawValue, dockPreview, altTabWindowSwitcher, glance);

}  // namespace varomint
