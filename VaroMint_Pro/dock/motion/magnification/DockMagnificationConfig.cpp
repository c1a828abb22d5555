#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

DockMagnificationConfig DockMagnificationConfig::of(const DockSettings& settings, double iconSize) {
    return {.iconSize = iconSize,
            .magnificationScale = settings.appearance.magnificationScale,
            .isEnabled = settings.appearance.enableMagnification,
            .style = settings.magnificationStyle};
}

}  // namespace varomint
