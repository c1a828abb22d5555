#include "VaroMint_Pro/filetray/footer/FooterZonePagedMetrics.h"

#include <algorithm>
#include <cmath>

namespace varomint {

bool FooterZonePagedMetrics::showsPageDots() const {
    return showShelfPageIndicator && profileButtonMode == ProfileButtonMode::inline_;
}

double FooterZonePagedMetrics::indicatorSlotLength() const {
    const double tile = compactProfileButton ? iconSize * kCompactFactor : iconSize;
    return tile + (showsPageDots() ? kDotsAllowance : 0);
}

double FooterZonePagedMetrics::indicatorExtent() const {
    return showsIndicatorSlot() ? indicatorSlotLength() + spacing : 0;
}

double FooterZonePagedMetrics::referenceLength(double measuredLength) const {
    return std::max(0.0, measuredLength - indicatorExtent());
}

std::optional<double> FooterZonePagedMetrics::acceptMeasurement(double measured, double offered) {
    if (!std::isfinite(offered)) return std::nullopt;
    if (std::abs(offered - measured) <= kMeasureTolerance) return std::nullopt;
    return offered;
}

QString FooterZonePagedMetrics::resolvedSymbol(const QString& stored, const QString& fallback,
                                               const std::function<bool(const QString&)>& symbolExists) {
    return !stored.isEmpty() && symbolExists && symbolExists(stored) ? stored : fallback;
}

}  // namespace varomint
