#include "VaroMint_Pro/panels/PanelKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(appColorScheme, AppColorSchemeOverride, AppColorSchemeOverride::system)
VAROMINT_SETTINGS_KEY(panelColorScheme, PanelColorSchemeOverride, PanelColorSchemeOverride::automatic)

VAROMINT_SETTINGS_KEY(panelPresentationSpeed, double, 0.26)
VAROMINT_SETTINGS_KEY(panelPresentationStyle, PanelPresentationStyle, PanelPresentationStyle::scale)

}  // namespace varomint::SettingsKeys
