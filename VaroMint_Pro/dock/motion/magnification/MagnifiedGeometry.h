#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayout.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace varomint {

// Where magnified icons really are: icons grow from their base edge away from the screen edge
// and shift by their nudge, while their views keep the unmagnified frames.
struct MagnifiedGeometry {
    // The displayed frame of an icon at rest in `rest` (screen coordinates, y up) shown at
    // `scale` and `nudge`; `rest` itself when barely magnified or not finite.
    static QRectF magnifiedFrame(const QRectF& rest, double scale, double nudge, DockPosition position);
    // The inverse of the nearest icon's transform for a press at `p` (tracker coordinates,
    // y down): scale about the base edge of `content` and the icon centre `centerAlong`.
    static QPointF unmagnifiedPoint(const QPointF& p, const QRectF& content, double centerAlong, double scale,
                                    double nudge, DockPosition position);
    // Whether a magnified icon sticks out `beyond` points past the dock's base band at content
    // position `x`.
    static bool magnifiedIconCovers(const MagnificationLayout& layout, double x, double beyond);
};

}  // namespace varomint
