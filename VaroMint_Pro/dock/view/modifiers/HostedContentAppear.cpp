#include "VaroMint_Pro/dock/view/modifiers/HostedContentAppear.h"

namespace varomint {

std::optional<HostedContentAppear::Appearance> HostedContentAppear::appear(double animationSpeed) {
    if (appeared_) return std::nullopt;
    appeared_ = true;
    return Appearance{scaledSpring(SpringCurve(kResponseSeconds, 1.0), animationSpeed)};
}

}  // namespace varomint
