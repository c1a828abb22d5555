#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

#include <functional>
#include <optional>

namespace varomint {

// The invisible layers along the dock's edge of a hidden dock: a thin proximity zone whose
// pointer entry reveals the dock, and, during a drag, a wider strip that notices the drag
// arriving. Rebuilt by its owner whenever an input changes; keeps no state.
struct AutoHideOverlay {
    static constexpr double kDragStripThickness = 30;

    bool isVisible = true;
    bool shouldAutoHide = false;
    bool blocksReveal = false;
    DockPosition dockPosition = DockPosition::bottom;
    QRectF dockFrame;               // the frame store's frame
    double proximityZoneSize = 1;   // one device pixel
    bool revealOnlyInDockArea = true;
    bool isDragActive = false;
    std::function<void(bool)> setDropTargeted;
    std::function<void(bool)> onProximityChange;
    std::function<void(bool)> onProximityHover;

    // In the overlay's bounds (the stack, top-left origin). The drag strip exists only during a drag.
    std::optional<QRectF> dragStrip(const QRectF& bounds) const;
    bool dragStripTakesHits() const;
    QRectF proximityZone(const QRectF& bounds) const;
    bool proximityZoneTakesHits() const { return !blocksReveal; }

    // The pointer entered (true) or left the proximity zone.
    void pointerProximityChanged(bool inZone) const;
    // A drag of an accepted type hovers over the drag strip, or leaves it.
    void dragHoverChanged(bool targeted) const;
    // The strip only notices drags; it never takes the drop.
    static constexpr bool acceptsDrop() { return false; }
};

}  // namespace varomint
