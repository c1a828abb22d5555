#pragma once

#include "VaroMint_Pro/dock/motion/effects/IconAttentionEffects.h"
#include "VaroMint_Pro/dock/motion/effects/IconReflectionGeometry.h"

#include <QPixmap>
#include <QTransform>

#include <optional>

class QPainter;

namespace varomint {

// Draws a hosted icon's picture as its layer shows it: through the layer's own transform with
// the attention effects added, and its reflected copy faded over the floor. Copy and mask are
// part of the layer and move with it; the copy's own hop keeps it mirrored under the rising
// icon, so it sinks out of the mask as the icon rises. The painter is in the layer's coordinates (its bounds at the
// origin).
struct IconEffectsPainter {
    QSizeF bounds;
    QPointF anchorPoint{0, 0};
    QTransform layerTransform;  // the magnification's presentation transform, about the anchor
    IconAttentionEffects::Sample effects;
    std::optional<IconReflectionGeometry> reflection;

    // The whole transform the icon is drawn through, as a map of the layer's coordinates.
    QTransform iconTransform() const;
    void paint(QPainter& painter, const QPixmap& picture) const;
};

}  // namespace varomint
