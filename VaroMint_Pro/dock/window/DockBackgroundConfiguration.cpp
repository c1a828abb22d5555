#include "VaroMint_Pro/dock/window/DockBackgroundConfiguration.h"

namespace varomint {

DockBackgroundSurfaceModel DockBackgroundConfiguration::surfaceModel(DockBackgroundSurface surface) const {
    const bool panel = surface == DockBackgroundSurface::panel;
    DockBackgroundSurfaceModel model;
    model.style = panel && dockOnly ? panelStyle : backgroundStyle;
    model.borderOpacity = panel ? panelBorderOpacity : borderOpacity;
    model.borderWidth = panel ? panelBorderWidth : borderWidth;
    model.material = material;
    model.glassFlavor = liquidGlassFlavor;
    model.backingOpacity = model.style == DockBackgroundStyle::liquidGlass ? glassBackingOpacity : 0;
    const bool overlaid = model.style == DockBackgroundStyle::frostedMaterial || model.style == DockBackgroundStyle::clear;
    model.lightOverlayOpacity = !panel && overlaid ? lightOverlayOpacity : 0;
    model.solidColor = solidColor;
    return model;
}

}  // namespace varomint
