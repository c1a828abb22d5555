#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>

namespace varomint {

// The strip a dock window covers: `thickness` deep from the dock's edge of `area`, cut to the
// area, along the whole edge. A top edge is shown at the bottom. Screen coordinates.
QRectF dockWindowStrip(const QRectF& area, DockPosition edge, double thickness);

// Whether the two frames' origins and sizes each differ by at most `tolerance`.
bool framesMatch(const QRectF& a, const QRectF& b, double tolerance);

}  // namespace varomint
