#include "VaroMint_Pro/filetray/footer/FooterZoneScrollConfiguration.h"

namespace varomint {

std::optional<double> FooterZoneScrollConfiguration::visibleExtent() const {
    if (!visibleSlotCount || *visibleSlotCount <= 0) return std::nullopt;
    const int n = *visibleSlotCount;
    return n * slotExtent() + (n - 1) * itemSpacing + 2 * contentPadding;
}

double FooterZoneScrollConfiguration::clippedContentLength(int itemCount) const {
    double length = 2 * contentPadding;
    if (itemCount > 0) length += itemCount * slotExtent() + (itemCount - 1) * itemSpacing;
    return length;
}

}  // namespace varomint
