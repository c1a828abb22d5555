#pragma once

#include "VaroMint_Pro/dock/motion/magnification/IconMagnificationValues.h"
#include "VaroMint_Pro/dock/motion/magnification/NudgeEdge.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QTransform>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace varomint {

// The layer transforms of the magnification hosts, for a host of `size` whose layer anchor is
// `anchorPoint` (unit coordinates), as 2-D projective maps of the plane the layer lies in (a tilt
// and its perspective included). `flipped` is whether y grows downward in the host's parent.
struct LayerHostTransforms {
    // A tile grows from the middle of its edge that faces the screen edge, then moves by its
    // nudge and bounce. Empty for an empty size.
    static std::optional<QTransform> icon(const IconMagnificationValues& values, const QSizeF& size,
                                          const QPointF& anchorPoint, bool flipped);
    // Lengthens the host about its centre so that it reaches `leading` further at the leading end
    // and `trailing` further at the trailing end. Empty for a zero length along the dock.
    static std::optional<QTransform> stretch(DockPosition position, double leading, double trailing,
                                             const QSizeF& size, const QPointF& anchorPoint, bool flipped);
    // Moves an end piece outward by the growth at its end.
    static QTransform nudge(NudgeEdge edge, DockPosition position, double leading, double trailing, bool flipped);
};

}  // namespace varomint
