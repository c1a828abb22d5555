#pragma once

#include "VaroMint_Pro/dock/model/CodableColor.h"
#include "VaroMint_Pro/dock/window/DockBackgroundSurface.h"
#include "VaroMint_Pro/dock/window/DockBackgroundSurfaceModel.h"
#include "VaroMint_Pro/settings/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settings/DockBackgroundStyle.h"
#include "VaroMint_Pro/settings/DockLiquidGlassFlavor.h"

namespace varomint {

// The dock's background settings as one value, serving the dock and the floating panels.
struct DockBackgroundConfiguration {
    bool dockOnly = false;  // panels draw their own style
    DockBackgroundStyle panelStyle = DockBackgroundStyle::liquidGlass;
    DockBackgroundStyle backgroundStyle = DockBackgroundStyle::liquidGlass;
    double borderOpacity = 0;
    double borderWidth = 0;
    double panelBorderOpacity = 0;
    double panelBorderWidth = 0;
    double lightOverlayOpacity = 0;
    double glassBackingOpacity = 0;
    DockBackgroundMaterial material = DockBackgroundMaterial::regular;
    DockLiquidGlassFlavor liquidGlassFlavor{};
    CodableColor solidColor{};

    bool operator==(const DockBackgroundConfiguration&) const = default;

    // The style of the surface (a panel's own only while dockOnly is set), its own border, the
    // glass backing only for glass, and the light overlay only on the dock's frosted or clear
    // background.
    DockBackgroundSurfaceModel surfaceModel(DockBackgroundSurface surface) const;
};

}  // namespace varomint
