#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

namespace varomint {

// A strip `thickness` deep along the dock's edge of `bounds` (top-left origin, y down), `length`
// long and centred on that edge; a negative length spans the whole edge.
QRectF edgeAlignedStrip(DockPosition position, const QRectF& bounds, double thickness, double length = -1);

}  // namespace varomint
