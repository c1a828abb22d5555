#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

bool MagnificationLayout::isHiddenContent(const IconSlot& slot) const {
    if (slot.region != SlotRegion::content) return false;
    return (trailingAccessory && slot.centerAxis >= trailingAccessory->min) ||
           (leadingAccessory && slot.centerAxis <= leadingAccessory->max);
}

double MagnificationLayout::plateauAllowance(size_t j, double x) const {
    const double lo = std::min(iconSlots[j].centerAxis, x);
    const double hi = std::max(iconSlots[j].centerAxis, x);
    double sum = 0;
    for (size_t i = 0; i < iconSlots.size(); ++i) {
        const IconSlot& other = iconSlots[i];
        if (i == j || !(other.halfWidth > 0) || isHiddenContent(other)) continue;
        const double overlap = std::min(hi, other.centerAxis + other.halfWidth) -
                               std::max(lo, other.centerAxis - other.halfWidth);
        if (overlap > 0) sum += overlap;
    }
    return 0.65 * sum;
}

double MagnificationLayout::plateauDistance(size_t j, double x) const {
    return std::abs(x - iconSlots[j].centerAxis) - iconSlots[j].halfWidth - plateauAllowance(j, x);
}

double MagnificationLayout::effectiveDistance(size_t j, double x) const { return std::max(plateauDistance(j, x), 0.0); }

double MagnificationLayout::weight(double d) const {
    if (!(d >= 0) || !(d < effectDistance)) return 0;
    return (std::cos(d / effectDistance * std::numbers::pi) + 1) / 2;
}

double MagnificationLayout::halfGrowthAt(size_t j, double d) const {
    const IconSlot& s = iconSlots[j];
    return weight(d) * (maxScale - 1) * std::max(2 * s.halfWidth + iconSize, 0.0) * 0.5;
}

void MagnificationLayout::plateauDistances(double x, std::vector<double>& out) const {
    out.resize(iconSlots.size());
    for (size_t j = 0; j < iconSlots.size(); ++j) out[j] = plateauDistance(j, x);
}

}  // namespace varomint
