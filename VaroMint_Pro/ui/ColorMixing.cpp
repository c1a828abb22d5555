#include "VaroMint_Pro/ui/ColorMixing.h"

#include <algorithm>

namespace varomint {

// Settings that scale an opacity and springs that overshoot may ask for more than opaque.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(std::clamp(float(color.alphaF() * opacity), 0.0f, 1.0f));
    return color;
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(std::clamp(float(alpha), 0.0f, 1.0f));
    return color;
}

QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto lerp = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

}  // namespace varomint
