#pragma once

#include "VaroMint_Pro/settingsvalues/AppColorSchemeOverride.h"
#include "VaroMint_Pro/settingsvalues/PanelColorSchemeOverride.h"

#include <QLatin1StringView>

#include <optional>

namespace varomint {

// The appearance a panel window is given before it is shown, by name
// (platform::kNSAppearanceNameAqua or ...DarkAqua): a light or dark panel override decides,
// else the application's override does. Empty means the window inherits the application's
// appearance.
std::optional<QLatin1StringView> resolvePanelAppearance(AppColorSchemeOverride appColorScheme,
                                                        PanelColorSchemeOverride panelColorScheme);

}  // namespace varomint
