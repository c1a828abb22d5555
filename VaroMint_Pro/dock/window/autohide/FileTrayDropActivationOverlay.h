#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

#include <functional>

namespace varomint {

// An invisible strip along the dock's edge that notices a drag coming near the dock so that
// the file tray can open. It takes hits only during a drag, so it never blocks clicks.
struct FileTrayDropActivationOverlay {
    static constexpr double kActivationDepth = 72;

    DockPosition dockPosition = DockPosition::bottom;
    bool isDragActive = false;
    std::function<void(bool)> setDropTargeted;
    double activationDepth = kActivationDepth;

    QRectF strip(const QRectF& bounds) const;
    bool takesHits() const { return isDragActive; }
    void dragHoverChanged(bool targeted) const {
        if (setDropTargeted) setDropTargeted(targeted);
    }
    static constexpr bool acceptsDrop() { return false; }
};

}  // namespace varomint
