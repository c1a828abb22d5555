#pragma once

#include "VaroMint_Pro/filetray/footer/FooterZoneScrollConfiguration.h"
#include "VaroMint_Pro/filetray/footer/FooterZoneScrollEdges.h"

#include <functional>

namespace varomint {

// Follows a strip's scroll geometry and tells whether content lies beyond either end. The
// distances are quantised so that the flags change only when a bucket does, and between 3 and
// 10 points an end keeps its flag (hysteresis). [main]
class FooterZoneScrollEdgeTrackingModifier {
public:
    enum class EdgeBucket { atEdge, holdZone, scrolled };
    struct EdgeBuckets {
        EdgeBucket leading = EdgeBucket::atEdge;
        EdgeBucket trailing = EdgeBucket::atEdge;
        bool operator==(const EdgeBuckets&) const = default;
    };
    // Main-axis lengths of one moment of scrolling.
    struct ScrollGeometry {
        double contentOffset = 0;   // scrolled distance from the content's start
        double leadingInset = 0;    // content inset at the leading side
        double contentLength = 0;
        double containerLength = 0;
        bool operator==(const ScrollGeometry&) const = default;
    };

    static constexpr double kAtEdgeDistance = 3;
    static constexpr double kScrolledDistance = 10;

    static EdgeBucket bucket(double distance);
    static EdgeBuckets buckets(const ScrollGeometry& geometry);

    FooterZoneScrollEdgeTrackingModifier(FooterZoneScrollConfiguration configuration,
                                         std::function<void(FooterZoneScrollEdges)> onChange);

    // A new geometry: applied when its bucket pair differs from the last one seen.
    void geometryChanged(const ScrollGeometry& geometry);
    // Scrolling came to rest: the pair of that moment is applied whether or not it changed.
    void scrollPhaseBecameIdle(const ScrollGeometry& geometry);

    const FooterZoneScrollEdges& edges() const { return edges_; }
    const FooterZoneScrollConfiguration& configuration() const { return configuration_; }

private:
    void apply(const EdgeBuckets& buckets);

    FooterZoneScrollConfiguration configuration_;
    std::function<void(FooterZoneScrollEdges)> onChange_;
    FooterZoneScrollEdges edges_;
    std::optional<EdgeBuckets> watched_;
};

}  // namespace varomint
