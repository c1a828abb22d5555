#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointF>
#include <QRectF>

namespace varomint {

// How far the dock content stands off its edge while slid away, in view coordinates (y grows
// downwards): far enough to clear the frame, the edge padding and a third of an icon, and never
// less than one icon, so a dock whose frame is not known yet still leaves the screen.
QPointF autoHideSlideOffset(DockPosition position, const QRectF& dockFrame, double edgePadding, double iconSize);

}  // namespace varomint
