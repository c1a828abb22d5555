#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayout.h"
#include "VaroMint_Pro/dock/motion/magnification/MergedHoverSpan.h"

#include <optional>
#include <span>
#include <vector>

namespace varomint {

// How much the magnified row may grow: deep inside the hoverable part of the row as much as an
// endless even row of icons, near its ends as much as the icons there allow, blended between.
// Keeps the dock from swelling and shrinking as the pointer travels over wide slots and ends.
struct GrowthBudget {
    const MagnificationLayout& layout;
    std::span<const MergedHoverSpan> hoverSpans;

    // `plateau`: every slot's plateau distance at `x` (MagnificationLayout::plateauDistances).
    // The forms without it work the distances out first.

    // The sum of the visible magnifying slots' half growths at `x`.
    double totalHalfGrowth(double x) const;
    double totalHalfGrowth(std::span<const double> plateau) const;
    // The median gap between neighbouring visible magnifying icons; the icon size without one.
    double typicalSlotPitch() const;
    // Half growth of an endless even row at the typical pitch, with wide slots' own growth in
    // place of the icons their discounted extent would have held.
    double idealHalfGrowth(double x) const;
    double idealHalfGrowth(double x, std::span<const double> plateau) const;
    std::optional<double> firstVisibleMagnifyingCenter() const;
    std::optional<double> lastVisibleMagnifyingCenter() const;
    // The actual half growth `t0` blended toward the ideal by the depth of `x` in its span.
    double targetHalfGrowth(double t0, double x) const;
    double targetHalfGrowth(double t0, double x, std::span<const double> plateau) const;
    // The factor applied to every grower's half growth.
    double growthRatio(double x) const;
    double growthRatio(double x, std::span<const double> plateau) const;

private:
    std::vector<double> plateauAt(double x) const;
};

}  // namespace varomint
