#pragma once

#include "VaroMint_Pro/dock/motion/magnification/AxisSpan.h"
#include "VaroMint_Pro/dock/motion/magnification/IconSlot.h"
#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"

#include <optional>
#include <span>
#include <vector>

namespace varomint {

// What the magnification laws read of a dock: its sorted slots, the settings and the extents of
// the accessory regions. A view on the coordinator's data; plain arithmetic, no state.
struct MagnificationLayout {
    std::span<const IconSlot> iconSlots;
    double iconSize = 0;
    double maxScale = 1;
    double effectDistance = 0;
    MagnificationStyle style = MagnificationStyle::scale;
    std::optional<AxisSpan> leadingAccessory;
    std::optional<AxisSpan> trailingAccessory;

    // Content scrolled underneath an accessory region; accessory slots are never hidden.
    bool isHiddenContent(const IconSlot& slot) const;
    bool isVisibleMagnifying(const IconSlot& slot) const { return slot.magnifies && !isHiddenContent(slot); }
    // 0.65 of the plateaus of other wide slots lying between `x` and slot `j`: the extra width of
    // wide slots between the pointer and a slot counts only 35 % towards its distance.
    double plateauAllowance(size_t j, double x) const;
    // Distance from `x` to slot `j` beyond its plateau and the allowance, never negative.
    double effectiveDistance(size_t j, double x) const;
    // The cosine law: 1 at distance 0, 0 from the effect distance on; 0 when nothing is in reach.
    double weight(double d) const;
    // Half of the extra length slot `j` takes at its effective distance `d` from the pointer.
    double halfGrowthAt(size_t j, double d) const;
    // Signed distance beyond the plateau without the clamp at 0.
    double plateauDistance(size_t j, double x) const;
    // Every slot's plateauDistance at `x` into `out`: each takes a pass over all slots, and the
    // laws read them several times for one pointer position.
    void plateauDistances(double x, std::vector<double>& out) const;
};

}  // namespace varomint
