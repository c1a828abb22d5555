#pragma once

#include "VaroMint_Pro/dockmodel/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint {

// The mask over the dock's icon row: room for magnified and bouncing icons on the inner side,
// the row's ends following the elastic stretch, and feathered ends where no fixed content sits.
// Pure geometry, rebuilt whenever the published expansions change.
struct ElasticContentMaskGeometry {
    struct Input {
        DockPosition position = DockPosition::bottom;
        DockMagnificationConfig config;
        bool enableBounceAnimation = false;
        bool isTaskbar = false;
        bool hasLeadingExtras = false;
        bool hasTrailingExtras = false;
        double leadingExpansion = 0;   // L, published by the magnification coordinator
        double trailingExpansion = 0;  // T
    };

    static constexpr double kMinimumFadeDistance = 10;
    static constexpr double kFadeFraction = 0.15;       // of the icon size
    static constexpr double kBounceGrowthFraction = 0.15;
    static constexpr double kExtrasPad = 3.5;  // times max(1, scale)

    // Nothing is masked out (content below 1 point either way).
    bool isFullRect = false;
    double fadeDistance = kMinimumFadeDistance;  // F
    double leadingPad = 0;
    double trailingPad = 0;
    double growth = 0;  // G, beyond the inner side
    QSizeF frame;       // before the stretch
    bool horizontal = true;  // the dock axis runs along the width
    double axisScale = 1;    // k, along the dock axis, anchored at the frame's top-leading corner
    QPointF offset;
    double leadingFadeDistance = 0;
    double trailingFadeDistance = 0;

    bool operator==(const ElasticContentMaskGeometry&) const = default;

    // For content of `size`, in the content's coordinates (top-left origin).
    static ElasticContentMaskGeometry of(const Input& input, QSizeF size);

    // What the mask covers after the stretch and the offset, in the content's coordinates.
    QRectF coveredRect() const;
};

}  // namespace varomint
