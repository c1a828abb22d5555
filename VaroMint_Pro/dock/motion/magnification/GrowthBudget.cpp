#include "VaroMint_Pro/dock/motion/magnification/GrowthBudget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace varomint {

std::vector<double> GrowthBudget::plateauAt(double x) const {
    std::vector<double> plateau;
    layout.plateauDistances(x, plateau);
    return plateau;
}

double GrowthBudget::totalHalfGrowth(double x) const { return totalHalfGrowth(plateauAt(x)); }

double GrowthBudget::totalHalfGrowth(std::span<const double> plateau) const {
    double sum = 0;
    for (size_t j = 0; j < layout.iconSlots.size(); ++j) {
        if (!layout.isVisibleMagnifying(layout.iconSlots[j])) continue;
        const double d = std::max(plateau[j], 0.0);
        if (d < layout.effectDistance) sum += layout.halfGrowthAt(j, d);
    }
    return sum;
}

double GrowthBudget::typicalSlotPitch() const {
    std::vector<double> gaps;
    std::optional<double> previous;
    for (const IconSlot& s : layout.iconSlots) {
        if (!layout.isVisibleMagnifying(s)) continue;
        if (previous) {
            const double gap = s.centerAxis - *previous;
            if (gap > 0.75 * layout.iconSize) gaps.push_back(gap);
        }
        previous = s.centerAxis;
    }
    if (gaps.empty()) return layout.iconSize;
    std::sort(gaps.begin(), gaps.end());
    return gaps[gaps.size() / 2];
}

double GrowthBudget::idealHalfGrowth(double x) const { return idealHalfGrowth(x, plateauAt(x)); }

double GrowthBudget::idealHalfGrowth(double x, std::span<const double> plateau) const {
    const double b = typicalSlotPitch();
    if (!(b > 0.001)) return layout.iconSlots.empty() ? 0 : totalHalfGrowth(layout.iconSlots.front().centerAxis);
    const double c = (layout.maxScale - 1) * layout.iconSize * 0.5;
    if (!(c > 0)) return 0;
    const double S = layout.effectDistance;
    double e = c;
    for (int k = 1; k * b < S; ++k) e += 2 * c * layout.weight(k * b);
    // Integral of the weight from 0 to t; odd, flat beyond the effect distance.
    const auto G = [S](double t) {
        if (!(S > 0)) return 0.0;
        const double u = std::clamp(std::abs(t), 0.0, S);
        const double g = u / 2 + S / (2 * std::numbers::pi) * std::sin(std::numbers::pi * u / S);
        return t < 0 ? -g : g;
    };
    for (size_t j = 0; j < layout.iconSlots.size(); ++j) {
        const IconSlot& s = layout.iconSlots[j];
        if (!layout.isVisibleMagnifying(s) || !(s.halfWidth > 0)) continue;
        const double d = std::max(plateau[j], 0.0);
        const double signedD = x <= s.centerAxis ? d : -d;
        const double h = 0.35 * s.halfWidth + 0.5 * layout.iconSize;
        e -= (c / b) * std::max(G(signedD + h) - G(signedD - h), 0.0);
        if (d < S) e += layout.halfGrowthAt(j, d);
    }
    return std::max(e, 0.0);
}

std::optional<double> GrowthBudget::firstVisibleMagnifyingCenter() const {
    for (const IconSlot& s : layout.iconSlots) {
        if (layout.isVisibleMagnifying(s)) return s.centerAxis;
    }
    return std::nullopt;
}

std::optional<double> GrowthBudget::lastVisibleMagnifyingCenter() const {
    for (auto it = layout.iconSlots.rbegin(); it != layout.iconSlots.rend(); ++it) {
        if (layout.isVisibleMagnifying(*it)) return it->centerAxis;
    }
    return std::nullopt;
}

double GrowthBudget::targetHalfGrowth(double t0, double x) const { return targetHalfGrowth(t0, x, plateauAt(x)); }

double GrowthBudget::targetHalfGrowth(double t0, double x, std::span<const double> plateau) const {
    double lo = 0;
    double hi = 0;
    if (!hoverSpans.empty()) {
        const MergedHoverSpan* nearest = nullptr;
        double best = 0;
        for (const MergedHoverSpan& s : hoverSpans) {
            const double distance = std::max(s.min - x, x - s.max);
            if (!nearest || distance < best) {
                nearest = &s;
                best = distance;
            }
        }
        lo = nearest->min;
        hi = nearest->max;
    } else {
        const std::optional<double> first = firstVisibleMagnifyingCenter();
        const std::optional<double> last = lastVisibleMagnifyingCenter();
        if (!first || !last) return t0;
        lo = *first;
        hi = *last;
    }
    const double depth = std::min(x - (lo + layout.iconSize / 2), (hi - layout.iconSize / 2) - x);
    if (!(depth > 0)) return t0;
    const double S = layout.effectDistance;
    const double blend = S <= 1 ? std::min(depth, 1.0) : std::min(depth / S, 1.0);
    return t0 + (idealHalfGrowth(x, plateau) - t0) * blend;
}

double GrowthBudget::growthRatio(double x) const { return growthRatio(x, plateauAt(x)); }

double GrowthBudget::growthRatio(double x, std::span<const double> plateau) const {
    const double t0 = totalHalfGrowth(plateau);
    if (!(t0 > 0.001)) return 1;
    const double t1 = targetHalfGrowth(t0, x, plateau);
    return t1 > 0.001 ? t1 / t0 : 1;
}

}  // namespace varomint
