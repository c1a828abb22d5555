#include "VaroMint_Pro/panels/PanelColorScheme.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/PanelAppearance.h"
#include "VaroMint_Pro/panels/PanelKeys.h"

namespace varomint {

ColorScheme panelColorScheme() {
    const Defaults& settings = Defaults::standard();
    const auto appearance = resolvePanelAppearance(settings.get(SettingsKeys::appColorScheme()),
                                                   settings.get(SettingsKeys::panelColorScheme()));
    return colorSchemeFor(appearance, systemColorScheme());
}

}  // namespace varomint
