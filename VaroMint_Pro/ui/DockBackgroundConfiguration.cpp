#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

namespace varomint {

DockBackgroundConfiguration DockBackgroundConfiguration::current() {
    const Defaults& d = Defaults::standard();
    namespace k = SettingsKeys;
    return {.dockOnly = d.get(k::dockBackgroundStyleDockOnly()),
            .panelStyle = d.get(k::panelBackgroundStyle()),
            .borderOpacity = d.get(k::dockBackgroundBorderOpacity()),
            .borderWidth = d.get(k::dockBackgroundBorderWidth()),
            .panelBorderOpacity = d.get(k::panelBackgroundBorderOpacity()),
            .panelBorderWidth = d.get(k::panelBackgroundBorderWidth()),
            .lightOverlayOpacity = d.get(k::dockBackgroundLightOverlay()),
            .material = d.get(k::dockBackgroundMaterial()),
            .backgroundStyle = d.get(k::dockBackgroundStyle()),
            .liquidGlassFlavor = d.get(k::dockLiquidGlassFlavor()),
            .liquidCrestEnabled = d.get(k::dockLiquidCrestEnabled()),
            .glassBackingOpacity = d.get(k::glassBackingOpacity()),
            .solidColor = d.get(k::solidBackgroundColor())};
}

DockBackgroundSurfaceModel DockBackgroundConfiguration::surfaceModel(DockBackgroundSurface surface) const {
    const bool panel = surface == DockBackgroundSurface::panel;
    DockBackgroundSurfaceModel m;
    m.style = panel && dockOnly ? panelStyle : backgroundStyle;
    m.borderOpacity = panel ? panelBorderOpacity : borderOpacity;
    m.borderWidth = panel ? panelBorderWidth : borderWidth;
    m.material = material;
    m.glassFlavor = liquidGlassFlavor;
    m.backingOpacity = m.style == DockBackgroundStyle::liquidGlass ? glassBackingOpacity : 0;
    m.lightOverlayOpacity = !panel && (m.style == DockBackgroundStyle::frostedMaterial || m.style == DockBackgroundStyle::clear)
                                ? lightOverlayOpacity
                                : 0;
    m.solidColor = solidColor;
    return m;
}

}  // namespace varomint
