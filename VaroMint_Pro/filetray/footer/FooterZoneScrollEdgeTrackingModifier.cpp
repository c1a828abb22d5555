#include "VaroMint_Pro/filetray/footer/FooterZoneScrollEdgeTrackingModifier.h"

namespace varomint {

FooterZoneScrollEdgeTrackingModifier::EdgeBucket FooterZoneScrollEdgeTrackingModifier::bucket(double distance) {
    if (distance <= kAtEdgeDistance) return EdgeBucket::atEdge;
    if (distance >= kScrolledDistance) return EdgeBucket::scrolled;
    return EdgeBucket::holdZone;
}

FooterZoneScrollEdgeTrackingModifier::EdgeBuckets FooterZoneScrollEdgeTrackingModifier::buckets(
    const ScrollGeometry& geometry) {
    const double leading = geometry.contentOffset + geometry.leadingInset;
    const double trailing = geometry.contentLength - (geometry.containerLength + leading);
    return {.leading = bucket(leading), .trailing = bucket(trailing)};
}

FooterZoneScrollEdgeTrackingModifier::FooterZoneScrollEdgeTrackingModifier(
    FooterZoneScrollConfiguration configuration, std::function<void(FooterZoneScrollEdges)> onChange)
    : configuration_(std::move(configuration)), onChange_(std::move(onChange)) {}

void FooterZoneScrollEdgeTrackingModifier::geometryChanged(const ScrollGeometry& geometry) {
    const EdgeBuckets pair = buckets(geometry);
    if (watched_ == pair) return;
    watched_ = pair;
    apply(pair);
}

void FooterZoneScrollEdgeTrackingModifier::scrollPhaseBecameIdle(const ScrollGeometry& geometry) {
    const EdgeBuckets pair = buckets(geometry);
    watched_ = pair;
    apply(pair);
}

void FooterZoneScrollEdgeTrackingModifier::apply(const EdgeBuckets& pair) {
    const auto flag = [](EdgeBucket bucket, bool current) {
        switch (bucket) {
            case EdgeBucket::atEdge: return false;
            case EdgeBucket::scrolled: return true;
            case EdgeBucket::holdZone: return current;
        }
        return current;
    };
    const FooterZoneScrollEdges next{.canScrollLeading = flag(pair.leading, edges_.canScrollLeading),
                                     .canScrollTrailing = flag(pair.trailing, edges_.canScrollTrailing)};
    if (next == edges_) return;
    edges_ = next;
    if (onChange_) onChange_(edges_);
}

}  // namespace varomint
