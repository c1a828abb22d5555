#pragma once

#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeValues.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace varomint {

// Measures, over the slots of one dock, how far their drawn extents reach beyond the unmagnified
// ones at both ends. Works on any slot record with the magnification's slot fields (centerAxis,
// halfWidth, region, lastScale, lastNudge, lastTilt, bounceScaleCurrent).
struct ElasticEdgeMeasure {
    struct Setup {
        double iconSize = 0;
        MagnificationStyle style = MagnificationStyle::scale;
        double maxScale = 1;
        // The inner ends of the accessory regions: content slots at or beyond them are hidden.
        std::optional<double> leadingAccessoryMax;
        std::optional<double> trailingAccessoryMin;
    };

    // Half the drawn length of a slot along the dock: its reach, turned by its tilt and seen in
    // perspective, scaled, and for the wave style widened by the wave's rotation.
    static double displayedHalfExtent(double halfWidth, double lastScale, double lastTilt, double bounceScaleCurrent,
                                      const Setup& setup);

    // Growth of the visible content slots beyond their unmagnified span, (leading, trailing),
    // never negative; none without visible content slots.
    template <typename Slots>
    static std::optional<std::pair<double, double>> contentOverflow(const Slots& slotRange, const Setup& setup);

    // The raw values of one frame. `live`: the pointer is over the dock and nothing pauses it,
    // so the content's own overflow counts.
    template <typename Slots>
    static ElasticEdgeValues measure(const Slots& slotRange, const Setup& setup, bool live);

private:
    struct Range {
        double baseMin = std::numeric_limits<double>::infinity();
        double shownMin = std::numeric_limits<double>::infinity();
        double baseMax = -std::numeric_limits<double>::infinity();
        double shownMax = -std::numeric_limits<double>::infinity();
        bool any = false;

        template <typename Slot>
        void add(const Slot& s, const Setup& setup) {
            const double reach = setup.iconSize / 2 + s.halfWidth;
            const double shown =
                displayedHalfExtent(s.halfWidth, s.lastScale, s.lastTilt, s.bounceScaleCurrent, setup);
            const double centre = s.centerAxis + s.lastNudge;
            baseMin = std::min(baseMin, s.centerAxis - reach);
            baseMax = std::max(baseMax, s.centerAxis + reach);
            shownMin = std::min(shownMin, centre - shown);
            shownMax = std::max(shownMax, centre + shown);
            any = true;
        }
        double leadingGrowth() const { return any ? baseMin - shownMin : 0; }
        double trailingGrowth() const { return any ? shownMax - baseMax : 0; }
    };
};

template <typename Slots>
std::optional<std::pair<double, double>> ElasticEdgeMeasure::contentOverflow(const Slots& slotRange, const Setup& setup) {
    Range content;
    for (const auto& s : slotRange) {
        if (s.region != SlotRegion::content) continue;
        if (setup.trailingAccessoryMin && s.centerAxis >= *setup.trailingAccessoryMin) continue;
        if (setup.leadingAccessoryMax && s.centerAxis <= *setup.leadingAccessoryMax) continue;
        content.add(s, setup);
    }
    if (!content.any) return std::nullopt;
    return std::pair{std::max(content.leadingGrowth(), 0.0), std::max(content.trailingGrowth(), 0.0)};
}

template <typename Slots>
ElasticEdgeValues ElasticEdgeMeasure::measure(const Slots& slotRange, const Setup& setup, bool live) {
    Range all;
    Range leading;
    Range trailing;
    for (const auto& s : slotRange) {
        all.add(s, setup);
        if (s.region == SlotRegion::leadingAccessory) leading.add(s, setup);
        if (s.region == SlotRegion::trailingAccessory) trailing.add(s, setup);
    }
    const std::optional<std::pair<double, double>> content = live ? contentOverflow(slotRange, setup) : std::nullopt;
    ElasticEdgeValues v;
    // A leading accessory region reaches into the content by the growth of its inner end, a
    // trailing one likewise.
    v.leadingInnerOcclusion = leading.any ? leading.shownMax - leading.baseMax : 0;
    v.trailingInnerOcclusion = trailing.any ? trailing.baseMin - trailing.shownMin : 0;
    v.leadingExpansion = leading.any ? leading.leadingGrowth() : content ? content->first : all.leadingGrowth();
    v.trailingExpansion = trailing.any ? trailing.trailingGrowth() : content ? content->second : all.trailingGrowth();
    return v;
}

}  // namespace varomint
