#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// What resting the pointer on a preview thumbnail does. Stored in settings as the JSON text of
// its raw value.
enum class PreviewHoverAction { none, previewFullSize };
VAROMINT_SETTINGS_ENUM(PreviewHoverAction, json, none, previewFullSize);

// Localized title for the settings picker.
QString title(PreviewHoverAction action);

}  // namespace varomint
