#include "VaroMint_Pro/dock/motion/magnification/HoverSpans.h"

#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"

#include <algorithm>
#include <cmath>

namespace varomint {

const std::vector<MergedHoverSpan>& HoverSpans::spans(const Inputs& inputs) {
    if (dirty) {
        dirty = false;
        build(inputs, scratch_, spans_);
    }
    return spans_;
}

bool HoverSpans::contains(const Inputs& inputs, double x, double allowance) {
    return contains(spans(inputs), x, allowance);
}

std::vector<MergedHoverSpan> HoverSpans::build(const Inputs& inputs) {
    std::vector<AxisSpan> scratch;
    std::vector<MergedHoverSpan> out;
    build(inputs, scratch, out);
    return out;
}

void HoverSpans::build(const Inputs& inputs, std::vector<AxisSpan>& scratch, std::vector<MergedHoverSpan>& out) {
    out.clear();
    scratch.clear();
    const auto take = [&](SlotRegion region, const std::optional<AxisSpan>& span) {
        if (span && inputs.activeRegions.contains(region)) scratch.push_back(*span);
    };
    take(SlotRegion::leadingAccessory, inputs.leadingAccessory);
    take(SlotRegion::content, inputs.content);
    take(SlotRegion::trailingAccessory, inputs.trailingAccessory);
    if (scratch.empty() && !inputs.iconSlots.empty()) {
        const IconSlot& first = inputs.iconSlots.front();
        const IconSlot& last = inputs.iconSlots.back();
        scratch.push_back({first.centerAxis - first.reach(inputs.iconSize), last.centerAxis + last.reach(inputs.iconSize)});
    }
    std::stable_sort(scratch.begin(), scratch.end(), [](const AxisSpan& a, const AxisSpan& b) { return a.min < b.min; });

    const double gap = std::min(std::max(24.0, inputs.iconSize / 2), std::max(1.0, inputs.effectDistance));
    std::vector<AxisSpan> merged;
    for (const AxisSpan& s : scratch) {
        if (!merged.empty() && s.min - merged.back().max <= gap) {
            merged.back().max = std::max(merged.back().max, s.max);
        } else {
            merged.push_back(s);
        }
    }
    if (!inputs.magnifyingBounds) return;
    const AxisSpan bounds = *inputs.magnifyingBounds;
    for (const AxisSpan& s : merged) {
        const double lo = std::max(s.min, bounds.min);
        const double hi = std::min(s.max, bounds.max);
        if (lo >= hi) continue;
        MergedHoverSpan span{lo, hi};
        span.minIsDeadBoundary = s.min + 0.5 < lo;
        span.maxIsDeadBoundary = hi < s.max - 0.5;
        if (span.minIsDeadBoundary) {
            std::optional<double> edge;
            for (const IconSlot& slot : inputs.iconSlots) {
                const double trailingEdge = slot.centerAxis + slot.reach(inputs.iconSize);
                if (!slot.magnifies && trailingEdge <= lo + 0.5 && (!edge || trailingEdge > *edge)) edge = trailingEdge;
            }
            if (edge) span.minDeadGrace = std::max(lo - *edge, 0.0);
        }
        if (span.maxIsDeadBoundary) {
            std::optional<double> edge;
            for (const IconSlot& slot : inputs.iconSlots) {
                const double leadingEdge = slot.centerAxis - slot.reach(inputs.iconSize);
                if (!slot.magnifies && leadingEdge >= hi - 0.5 && (!edge || leadingEdge < *edge)) edge = leadingEdge;
            }
            if (edge) span.maxDeadGrace = std::max(*edge - hi, 0.0);
        }
        out.push_back(span);
    }
    if (out.size() >= 2) {
        for (size_t i = 0; i < out.size(); ++i) {
            if (i > 0) out[i].minIsDeadBoundary = true;
            if (i + 1 < out.size()) out[i].maxIsDeadBoundary = true;
        }
    }
}

bool HoverSpans::contains(std::span<const MergedHoverSpan> spans, double x, double allowance) {
    for (const MergedHoverSpan& s : spans) {
        const double below = s.minIsDeadBoundary ? std::min(s.minDeadGrace, allowance) : allowance;
        const double above = s.maxIsDeadBoundary ? std::min(s.maxDeadGrace, allowance) : allowance;
        if (s.min - below <= x && x <= s.max + above) return true;
    }
    return false;
}

}  // namespace varomint
