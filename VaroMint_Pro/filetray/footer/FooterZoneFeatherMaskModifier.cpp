#include "VaroMint_Pro/filetray/footer/FooterZoneFeatherMaskModifier.h"

#include <algorithm>

namespace varomint {

namespace {
constexpr double kVisibleFeather = 0.5;
}

FooterZoneFeatherMaskModifier FooterZoneFeatherMaskModifier::forEdges(const FooterZoneScrollConfiguration& configuration,
                                                                      bool canScrollLeading, bool canScrollTrailing) {
    const double f = configuration.featherLength();
    return {.configuration = configuration,
            .leadingRemaining = canScrollLeading ? f : 0,
            .trailingRemaining = canScrollTrailing ? f : 0};
}

double FooterZoneFeatherMaskModifier::clampedLeading() const {
    return std::clamp(leadingRemaining, 0.0, std::max(0.0, configuration.featherLength()));
}

double FooterZoneFeatherMaskModifier::clampedTrailing() const {
    return std::clamp(trailingRemaining, 0.0, std::max(0.0, configuration.featherLength()));
}

std::optional<FeatheredEdgeMask> FooterZoneFeatherMaskModifier::mask() const {
    const double leading = clampedLeading();
    const double trailing = clampedTrailing();
    if (leading <= kVisibleFeather && trailing <= kVisibleFeather) return std::nullopt;
    return FeatheredEdgeMask{.position = configuration.dockPosition,
                             .fadeDistance = configuration.featherLength(),
                             .leadingFadeDistance = leading,
                             .trailingFadeDistance = trailing,
                             .leadingFadeOpacity = leading > 0 ? 1.0 : 0.0,
                             .trailingFadeOpacity = trailing > 0 ? 1.0 : 0.0,
                             .edgeResponse = 1};
}

}  // namespace varomint
