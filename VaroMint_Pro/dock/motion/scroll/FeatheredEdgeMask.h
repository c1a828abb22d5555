#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QGradientStops>
#include <QRectF>

#include <optional>

class QPainter;

namespace varomint {

// The mask that fades the dock's content out at both ends of the dock axis: one white linear
// gradient, each end rising over its own fade distance along the smoothstep curve.
struct FeatheredEdgeMask {
    DockPosition position = DockPosition::bottom;
    double fadeDistance = 0;
    std::optional<double> leadingFadeDistance;
    std::optional<double> trailingFadeDistance;
    double leadingFadeOpacity = 1;
    double trailingFadeOpacity = 1;
    double edgeResponse = 1;

    bool operator==(const FeatheredEdgeMask&) const = default;

    // The stops along the axis for a mask `length` long (position 0 is the leading end); empty
    // when the mask is a plain opaque fill.
    QGradientStops stops(double length) const;
    // Fills `rect` with the mask (white, alpha being the mask).
    void paint(QPainter& painter, const QRectF& rect) const;
};

}  // namespace varomint
