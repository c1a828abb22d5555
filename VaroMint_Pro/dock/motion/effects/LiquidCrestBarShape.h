#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPainterPath>
#include <QRectF>

namespace varomint {

// The outline of the liquid crest dock bar: a rounded bar whose inner edge (facing the middle of
// the screen) bulges toward the pointer in a raised-cosine crest, with a ripple or a shallow dip
// beside it, and whose ends reach out as far as magnified icons grow past them. Closed for
// filling, or only the ends and the inner edge for a glow stroke. Animated values are
// `crestAmplitude` and the two growths; the shape itself holds no state.
struct LiquidCrestBarShape {
    static constexpr int kEdgeSamples = 111;
    static constexpr double kCornerBlend = 56;

    double cornerRadius = 0;
    DockPosition dockPosition = DockPosition::bottom;
    double crestCenter = 0;
    double crestAmplitude = 0;
    double crestHalfWidth = 0;
    double rippleWavelength = 0;
    double leadingGrowth = 0;
    double trailingGrowth = 0;
    double crossHeadroom = 0;
    double lateralPad = 0;
    bool edgeOnly = false;

    // How far the inner edge is raised at `u` along the dock (positive toward the screen's
    // middle), before the corners' blend and the clamp.
    double crest(double u) const;
    QPainterPath path(const QRectF& rect) const;
};

}  // namespace varomint
