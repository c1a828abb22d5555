#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"

#include <QRectF>

#include <optional>

namespace varomint {

// The region of a dock window that takes the pointer, in window space (top-left origin): the
// edge guard behind the dock and the hit rectangle with what the window's pointer view needs
// alongside. A hidden dock, or one not laid out yet, has an empty region.
struct DockHitRegion {
    struct Inputs {
        DockPosition edge = DockPosition::bottom;
        // Hidden by auto-hide or by hand, or parked over a full-screen space.
        bool hidden = false;
        std::optional<QRectF> dockFrame;  // the registry's "dockFrame"
        QRectF liveIconsFrame;            // zero until the dock view reports one
        QRectF trackerBounds;
        bool superExpanded = false;
        bool hasOpenPopovers = false;
        double backingScaleFactor = 1;
        double iconSize = 0;  // the snapshot's, not the effective size
        bool enableMagnification = false;
        DockMagnificationConfig magnification;
    };

    QRectF edgeGuardRect;
    QRectF hitRect;
    QRectF dockContentRect;
    bool remapEdgeClicks = false;
    bool restrictsHitTestToRect = false;
    double magnificationOverflow = 0;
    // Empty: the tracker keeps everything but the two rectangles, which become zero.
    bool isEmpty = true;

    static DockHitRegion compute(const Inputs& inputs);

    // 1 / max(1, backing scale) + iconSize / 3 + 4.
    static double margin(double backingScaleFactor, double iconSize);
    // How far magnified icons reach beyond the dock's frame.
    static double overflow(bool enableMagnification, const DockMagnificationConfig& config);

    bool operator==(const DockHitRegion&) const = default;
};

}  // namespace varomint
