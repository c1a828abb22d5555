#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Where the open applications sit in their row when they do not fill it. Stored in settings as
// the JSON text of its raw value.
enum class FooterRunningAppsAlignment { leading, center, trailing };
VAROMINT_SETTINGS_ENUM(FooterRunningAppsAlignment, json, leading, center, trailing);

// Localized title for the settings picker.
QString title(FooterRunningAppsAlignment alignment);

}  // namespace varomint
