#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The corner or edge centre of a preview card where an element sits. Stored in settings as the
// JSON text of its raw value.
enum class PreviewElementPosition { topLeading, topCenter, topTrailing, bottomLeading, bottomCenter, bottomTrailing };
VAROMINT_SETTINGS_ENUM(PreviewElementPosition, json, topLeading, topCenter, topTrailing, bottomLeading, bottomCenter,
                       bottomTrailing);

// Localized title for the settings picker.
QString title(PreviewElementPosition position);

}  // namespace varomint
