#pragma once

#include "VaroMint_Pro/dock/motion/magnification/AxisSpan.h"
#include "VaroMint_Pro/dock/motion/magnification/MergedHoverSpan.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"

#include <QSet>

#include <optional>
#include <span>
#include <vector>

namespace varomint {

struct IconSlot;

// The hoverable stretches of the dock axis: the regions' extents merged across small gaps,
// clipped to the icons that magnify, with their inner boundaries dead. A cache rebuilt on
// first use after it was marked dirty.
class HoverSpans {
public:
    struct Inputs {
        std::span<const IconSlot> iconSlots;  // sorted by centre
        double iconSize = 0;
        double effectDistance = 0;
        QSet<SlotRegion> activeRegions;
        std::optional<AxisSpan> content;
        std::optional<AxisSpan> leadingAccessory;
        std::optional<AxisSpan> trailingAccessory;
        std::optional<AxisSpan> magnifyingBounds;
    };

    bool dirty = true;

    // Rebuilds when dirty.
    const std::vector<MergedHoverSpan>& spans(const Inputs& inputs);
    const std::vector<MergedHoverSpan>& lastSpans() const { return spans_; }
    // Whether `x` lies in a span widened by `allowance` (dead ends only by their grace).
    bool contains(const Inputs& inputs, double x, double allowance);

    static std::vector<MergedHoverSpan> build(const Inputs& inputs);
    static bool contains(std::span<const MergedHoverSpan> spans, double x, double allowance);

private:
    static void build(const Inputs& inputs, std::vector<AxisSpan>& scratch, std::vector<MergedHoverSpan>& out);

    std::vector<MergedHoverSpan> spans_;
    std::vector<AxisSpan> scratch_;
};

}  // namespace varomint
