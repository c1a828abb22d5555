#pragma once

#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"
#include "VaroMint_Pro/ui/DockBackgroundSurfaceModel.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"

namespace varomint {

// The look of every dock and panel background, as one value read from the settings.
struct DockBackgroundConfiguration {
    bool dockOnly = false;
    DockBackgroundStyle panelStyle = DockBackgroundStyle::liquidGlass;
    double borderOpacity = 0.5;
    double borderWidth = 1.0;
    double panelBorderOpacity = 0.5;
    double panelBorderWidth = 1.0;
    double lightOverlayOpacity = 0.15;
    DockBackgroundMaterial material = DockBackgroundMaterial::ultraThin;
    DockBackgroundStyle backgroundStyle = DockBackgroundStyle::liquidGlass;
    DockLiquidGlassFlavor liquidGlassFlavor = DockLiquidGlassFlavor::controlCenter;
    bool liquidCrestEnabled = false;
    double glassBackingOpacity = 0.18;
    CodableColor solidColor{0.12, 0.12, 0.13};

    bool operator==(const DockBackgroundConfiguration&) const = default;

    // Every field read from its setting now; nothing is cached.
    static DockBackgroundConfiguration current();

    // What one surface draws. Pure.
    DockBackgroundSurfaceModel surfaceModel(DockBackgroundSurface surface) const;
};

}  // namespace varomint
