#include "VaroMint_Pro/ui/AppearanceAdaptiveIconGeometry.h"

#include <algorithm>

namespace varomint::appearanceAdaptiveIcon {

QRectF contentRect(IconContentMode mode, double imageAspect, QSizeF bounds) {
    const double w = bounds.width();
    const double h = bounds.height();
    if (mode == IconContentMode::fit) return {0, 0, w, h};
    const double a = imageAspect > 0 ? imageAspect : 1;
    const bool wider = h > 0 && a > w / h;
    const double width = wider ? h * a : w;
    const double height = wider ? h : w / a;
    return {(w - width) * 0.5, (h - height) * 0.5, width, height};
}

double renderScale(double magnifiedDensityTarget, double backingScaleFactor) {
    if (magnifiedDensityTarget <= 0 || backingScaleFactor <= 0) return 1;
    return std::max(magnifiedDensityTarget / backingScaleFactor, 1.0);
}

ImageViewGeometry imageViewGeometry(const QRectF& contentRect, double scale) {
    const QRectF frame(contentRect.topLeft() * scale, contentRect.size() * scale);
    const double longest = std::max(frame.width(), frame.height());
    const double cap = kMaxDrawingSide * scale;
    const double k = longest > cap ? cap / longest : 1;
    return {frame, frame.size() * k};
}

}  // namespace varomint::appearanceAdaptiveIcon
