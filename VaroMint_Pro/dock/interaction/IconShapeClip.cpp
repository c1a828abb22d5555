#include "VaroMint_Pro/dock/interaction/IconShapeClip.h"

#include "VaroMint_Pro/dockmodel/views/DockItemIconGeometry.h"
#include "VaroMint_Pro/ui/Geometry.h"

namespace varomint {

double iconShapeCornerRadius(double size) { return dockItemIconGeometry::kIconCornerRatio * size; }

std::optional<QPainterPath> iconShapeClip(bool clip, const QRectF& rect, double size) {
    if (!clip) return std::nullopt;
    return geometry::continuousRoundedRect(rect, iconShapeCornerRadius(size));
}

}  // namespace varomint
