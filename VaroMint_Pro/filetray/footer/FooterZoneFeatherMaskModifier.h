#pragma once

#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollConfiguration.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <optional>

namespace varomint {

// The fade over the ends of a strip that can still be scrolled: each requested length limited to
// the strip's feather length; no mask at all while neither end fades by more than half a point.
struct FooterZoneFeatherMaskModifier {
    // Changes of the lengths follow this spring (not scaled by the animation speed).
    static constexpr SpringCurve kSpring{0.15, 1};

    FooterZoneScrollConfiguration configuration;
    double leadingRemaining = 0;
    double trailingRemaining = 0;

    bool operator==(const FooterZoneFeatherMaskModifier&) const = default;

    // The feather lengths a strip asks for with these edge flags.
    static FooterZoneFeatherMaskModifier forEdges(const FooterZoneScrollConfiguration& configuration,
                                                  bool canScrollLeading, bool canScrollTrailing);

    double clampedLeading() const;
    double clampedTrailing() const;
    // None when the content is drawn unmasked.
    std::optional<FeatheredEdgeMask> mask() const;
};

}  // namespace varomint
