#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerReflection.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <array>
#include <optional>

namespace varomint {

// Where an icon's mirrored copy lies on the dock floor and how it fades: the copy mirrored
// across the dock axis and moved past the icon's edge toward the screen edge, and a gradient
// mask across the axis that shows the icon, hides half the outward inset, shows the copy and
// fades it out over the visible depth.
struct IconReflectionGeometry {
    struct Stop {
        double position;  // across the dock axis, in the layer's coordinates
        double alpha;
    };

    QTransform instanceTransform;  // mirror first, then the shift across the axis
    double instanceAlphaOffset = 0;  // the copy is drawn at 1 + this
    QRectF maskFrame;
    bool horizontal = true;  // the mask runs top to bottom (else left to right)
    std::array<Stop, 5> stops{};
    std::array<double, 7> locations{};
    std::array<double, 7> alphas{};

    // None for empty bounds. `geometryFlipped`: the layer's y grows downward (Qt's widgets).
    static std::optional<IconReflectionGeometry> resolve(QSizeF bounds, const MagnificationLayerReflection& reflection,
                                                         DockPosition position, double outwardInset,
                                                         bool geometryFlipped = true);
};

}  // namespace varomint
