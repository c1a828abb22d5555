#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace varomint {

// What of the system glass one background is drawn with; empty where the system offers none.
struct DockBackgroundGlass {
    std::optional<LiquidGlass::Glass> glass;
    std::optional<LiquidGlass::Material> legacyMaterial;
    std::optional<LiquidGlass::Glass> focusBorder;

    // Looks up only what the model's style draws: the glass style's fill (the legacy material
    // only when there is no glass) and its border.
    static DockBackgroundGlass lookUp(LiquidGlass& lookups, const DockBackgroundSurfaceModel& model);
};

// Everything one background is drawn from.
struct DockBackgroundLook {
    double cornerRadius = 0;
    DockBackgroundSurfaceModel model;
    ColorScheme scheme = ColorScheme::light;
    DockBackgroundGlass glass;
    // False while nothing behind the window can show through: the fill is then opaque.
    bool translucent = true;
};

// The one colour a background's backing, fill and light wash lay down together inside its shape.
QColor dockBackgroundFill(const DockBackgroundLook& look);
// Draws a background into `rect`: the backing behind glass, the fill of the style, the light
// wash (dock only), all clipped to one continuous rounded rectangle of the corner radius, and the
// inner border on top (the glass rim where the system has one). Nothing is animated.
void paintDockBackground(QPainter& painter, const QRectF& rect, const DockBackgroundLook& look);
// The same for a configuration on one surface, translucent, in the frosted materials: a surface
// drawn with the system's glass passes its lookups in the look above.
void paintDockBackground(QPainter& painter, const QRectF& rect, double cornerRadius,
                         const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                         ColorScheme scheme);
// The colour inside the border of that background drawn over its material at full opacity: the
// background of a window that nothing behind can show through.
QColor opaqueDockBackgroundColor(const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                                 ColorScheme scheme);

}  // namespace varomint
