#include "VaroMint_Pro/dock/model/DockItemIconMetrics.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

namespace varomint {

DockItemIconMetrics DockItemIconMetrics::current() {
    const Defaults& defaults = Defaults::standard();
    return {defaults.get(SettingsKeys::customIconScales()), defaults.get(SettingsKeys::iconInsetPadding()),
            defaults.get(SettingsKeys::dockIconSize())};
}

}  // namespace varomint
