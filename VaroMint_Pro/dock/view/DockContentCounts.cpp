#include "VaroMint_Pro/dock/view/DockContentCounts.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double DockContentCounts::iconUnitLength() const {
    double u = static_cast<double>(iconCount) + static_cast<double>(spacerCount) * 0.5 +
               static_cast<double>(separatorCount) * (5.0 / 24.0) + static_cast<double>(widgetSlotUnits);
    if (showsSettingsButton) u += compactProfileButton ? 0.55 : 1;
    if (showsProfileButton) u += compactProfileButton && !profileButtonHasCustomIcon ? 0.55 : 1;
    return u;
}

double DockContentCounts::gapsAndFixedLength() const {
    const std::int64_t items = iconCount + spacerCount + separatorCount + widgetStackCount;
    const std::int64_t gaps = std::max<std::int64_t>(items - 1, 0);
    const std::int64_t endItems = (showsSettingsButton ? 1 : 0) + (showsProfileButton ? 1 : 0);
    const double endGap = endItems > 0 && items > 0 ? widgetGap : 0;
    const std::int64_t extraUnits = std::max<std::int64_t>(widgetSlotUnits - widgetStackCount, 0);
    return iconSpacing * static_cast<double>(std::max<std::int64_t>(endItems - 1, 0)) +
           iconSpacing * static_cast<double>(gaps) + endGap + static_cast<double>(extraUnits) * 4 + fixedExtraLength;
}

double DockContentCounts::fittedIconSize(double availableLength, double configuredIconSize) const {
    const double unit = iconUnitLength();
    if (!(unit > 0) || std::isnan(availableLength) || std::isinf(availableLength)) return configuredIconSize;
    // No room is the tightest fit there is, not a reason to draw the icons at full size.
    if (availableLength <= 0) return std::min(1.0, configuredIconSize);
    const double fits = std::floor((availableLength - gapsAndFixedLength()) / unit);
    return std::min(configuredIconSize, std::max(1.0, fits));
}

}  // namespace varomint
