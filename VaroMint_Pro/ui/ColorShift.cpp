#include "VaroMint_Pro/ui/ColorShift.h"

#include <algorithm>

namespace varomint {

QColor shiftedTowardBrightestChannel(const QColor& color, double amount) {
    if (!color.isValid()) return color;
    const QColor rgb = color.toRgb();
    const double r = rgb.redF(), g = rgb.greenF(), b = rgb.blueF();
    const double brightest = std::max({r, g, b});
    const auto shift = [&](double c) { return float(std::clamp(c + amount * (brightest - c), 0.0, 1.0)); };
    return QColor::fromRgbF(shift(r), shift(g), shift(b), rgb.alphaF());
}

}  // namespace varomint
