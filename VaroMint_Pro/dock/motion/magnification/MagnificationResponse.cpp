#include "VaroMint_Pro/dock/motion/magnification/MagnificationResponse.h"

#include "VaroMint_Pro/dock/motion/magnification/GrowthBudget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace varomint {

bool MagnificationResponse::compute(const MagnificationLayout& layout, std::span<const MergedHoverSpan> hoverSpans,
                                    double x) {
    const auto& iconSlots = layout.iconSlots;
    for (const IconSlot& s : iconSlots) {
        const double reach = s.reach(layout.iconSize);
        if (!s.magnifies && s.centerAxis - reach <= x && x <= s.centerAxis + reach) return false;
    }
    const size_t n = iconSlots.size();
    scales.assign(n, 1.0);
    tilts.assign(n, 0.0);
    nudges.assign(n, 0.0);
    phases.assign(n, 0.0);
    hasPhase.assign(n, 0);
    growers.clear();
    double best = std::numeric_limits<double>::infinity();
    nearest = -1;

    const bool grows = layout.style != MagnificationStyle::bounce;
    layout.plateauDistances(x, plateau_);
    for (size_t j = 0; j < n; ++j) {
        const IconSlot& slot = iconSlots[j];
        if (layout.isHiddenContent(slot)) continue;
        const double s = x - slot.centerAxis;
        const double w = plateau_[j];
        if (w >= 0 && w < best) {
            best = w;
            nearest = int(j);
        } else if (w < 0 && best > 0) {
            best = 0;
            nearest = int(j);
        }
        const double d = std::max(w, 0.0);
        if (!slot.magnifies || !grows || !(d < layout.effectDistance)) continue;
        scales[j] = 1 + layout.weight(d) * (layout.maxScale - 1);
        if (slot.halfWidth > 1) {
            const double t = std::clamp(s / (0.7 * slot.halfWidth), -1.0, 1.0);
            const double fade = std::max(0.0, 1 - d / std::max(1.0, layout.iconSize / 2));
            tilts[j] = 7 * t * fade;
        }
        if (layout.style == MagnificationStyle::wave) {
            phases[j] = s / layout.effectDistance * std::numbers::pi;
            hasPhase[j] = 1;
        }
    }

    const double u = GrowthBudget{layout, hoverSpans}.growthRatio(x, plateau_);
    for (size_t j = 0; j < n; ++j) {
        if (!(scales[j] > 1)) continue;
        const double extent = std::max(0.0, 2 * iconSlots[j].halfWidth + layout.iconSize);
        growers.push_back({iconSlots[j].centerAxis, (scales[j] - 1) * extent * u * 0.5});
    }
    // Growers closer than 1 pt are one: the larger growth stays.
    size_t k = 0;
    for (const Grower& g : growers) {
        if (k > 0 && std::abs(g.center - growers[k - 1].center) < 1) {
            if (g.halfGrowth > growers[k - 1].halfGrowth) growers[k - 1] = g;
        } else {
            growers[k++] = g;
        }
    }
    growers.resize(k);
    for (size_t j = 0; j < n; ++j) {
        const double c = iconSlots[j].centerAxis;
        double nudge = 0;
        for (const Grower& g : growers) {
            if (c > g.center + 1) {
                nudge += g.halfGrowth;
            } else if (c < g.center - 1) {
                nudge -= g.halfGrowth;
            }
        }
        nudges[j] = nudge;
    }
    return true;
}

}  // namespace varomint
