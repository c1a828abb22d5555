#include "VaroMint_Pro/dock/window/DockBackgroundChoice.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

DockBackgroundConfiguration dockBackgroundConfiguration(const DockSettings& s) {
    return {s.dockBackgroundStyleDockOnly, s.panelBackgroundStyle, s.dockBackgroundBorderOpacity,
            s.dockBackgroundBorderWidth, s.panelBackgroundBorderOpacity, s.panelBackgroundBorderWidth,
            s.dockBackgroundLightOverlay, s.dockBackgroundMaterial, s.dockBackgroundStyle, s.dockLiquidGlassFlavor,
            s.dockLiquidCrestEnabled, s.glassBackingOpacity, s.solidBackgroundColor};
}

DockBackgroundKind chooseDockBackground(const DockSettings& s, bool systemDrawsCrest, bool glassAvailable) {
    if (s.dockStyle == DockStyle::taskbar) return DockBackgroundKind::taskbar;
    if (systemDrawsCrest && s.dockLiquidCrestEnabled && s.appearance.enableMagnification &&
        s.dockBackgroundStyle == DockBackgroundStyle::liquidGlass && glassAvailable) {
        return DockBackgroundKind::liquidCrest;
    }
    return DockBackgroundKind::elastic;
}

}  // namespace varomint
