#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointF>
#include <QRectF>

namespace varomint {

// How a running tile looks while it enters or leaves the row, at a transition's progress from 0
// to 1: a new tile only fades in; a leaving one fades out while it shrinks to a quarter toward
// the dock edge.
struct TileTransitionLook {
    static constexpr double kRemovedScale = 0.25;

    double opacity = 1;
    double scale = 1;
    // The point of the tile that stays put as it scales, in unit coordinates (0 to 1).
    QPointF anchor{0.5, 0.5};

    bool operator==(const TileTransitionLook&) const = default;

    static TileTransitionLook insertion(double progress);
    static TileTransitionLook removal(DockPosition edge, double progress);
    // Where a tile drawn in `frame` shows in this look.
    QRectF drawnFrame(const QRectF& frame) const;
};

}  // namespace varomint
