#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// Which builds the updater offers: release builds only, or betas as well. Stored in settings by
// its raw value.
enum class UpdateChannel { stable, beta };
VAROMINT_SETTINGS_ENUM(UpdateChannel, rawValue, stable, beta);

// Localized name for the channel picker.
QString displayName(UpdateChannel channel);

}  // namespace varomint
