#pragma once

#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"

namespace varomint {

// A background configuration resolved for one surface.
struct DockBackgroundSurfaceModel {
    DockBackgroundStyle style = DockBackgroundStyle::liquidGlass;
    DockBackgroundMaterial material = DockBackgroundMaterial::ultraThin;
    DockLiquidGlassFlavor glassFlavor = DockLiquidGlassFlavor::controlCenter;
    double borderOpacity = 0;
    double borderWidth = 0;
    double backingOpacity = 0;
    double lightOverlayOpacity = 0;
    CodableColor solidColor;

    bool operator==(const DockBackgroundSurfaceModel&) const = default;
};

}  // namespace varomint
