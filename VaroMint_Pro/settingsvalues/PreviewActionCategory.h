#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The groups in which the settings picker lists the preview actions, in picker order.
enum class PreviewActionCategory { appAndWindow, minimize, visibility, size, tiling };
VAROMINT_SETTINGS_ENUM(PreviewActionCategory, rawValue, appAndWindow, minimize, visibility, size, tiling);

// Localized heading of the group.
QString title(PreviewActionCategory category);

}  // namespace varomint
