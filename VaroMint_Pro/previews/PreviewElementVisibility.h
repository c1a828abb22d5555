#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// When an element of a preview card (its window controls or its title) is drawn. Stored in
// settings as the JSON text of its raw value.
enum class PreviewElementVisibility { always, onHover, dimmedOnHover, hidden };
VAROMINT_SETTINGS_ENUM(PreviewElementVisibility, json, always, onHover, dimmedOnHover, hidden);

// Localized title for the settings picker.
QString title(PreviewElementVisibility visibility);

}  // namespace varomint
