#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace varomint {

// The system glass variant of the glass background.
enum class DockLiquidGlassFlavor {
    dock, controlCenter, notificationCenter, regular, sidebar, widgets, appIcons, avPlayer, monogram, loupe,
    keyboard, clearGlass, siriSnippet, camera, cartouchePopover, siri, menu, inspector, experimental
};
VAROMINT_SETTINGS_ENUM(DockLiquidGlassFlavor, rawValue, dock, controlCenter, notificationCenter, regular,
                       sidebar, widgets, appIcons, avPlayer, monogram, loupe, keyboard, clearGlass,
                       siriSnippet, camera, cartouchePopover, siri, menu, inspector, experimental);

// The title shown for the case, localized each time it is asked for.
QString displayName(DockLiquidGlassFlavor value);

}  // namespace varomint
