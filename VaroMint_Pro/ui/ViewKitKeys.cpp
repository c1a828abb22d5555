#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using OptionalColor = std::optional<CodableColor>;

}  // namespace

VAROMINT_SETTINGS_KEY(customAccentColor, OptionalColor)

VAROMINT_SETTINGS_KEY(appIconSelection, AppIconSelection, AppIconSelection::current)

}  // namespace varomint::SettingsKeys
