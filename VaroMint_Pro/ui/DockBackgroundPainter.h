#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/ColorScheme.h"

#include <QRectF>

class QPainter;

namespace varomint {

// Draws a background configuration for one surface into `rect`: the backing behind glass, the
// fill of the style, the light wash (dock only), all clipped to one continuous rounded
// rectangle of `cornerRadius`, and the inner border on top. Nothing is animated.
void paintDockBackground(QPainter& painter, const QRectF& rect, double cornerRadius,
                         const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                         ColorScheme scheme);
// The colour inside the border of that background drawn over its material at full opacity: the
// background of a window that nothing behind can show through.
QColor opaqueDockBackgroundColor(const DockBackgroundConfiguration& configuration, DockBackgroundSurface surface,
                                 ColorScheme scheme);

}  // namespace varomint
