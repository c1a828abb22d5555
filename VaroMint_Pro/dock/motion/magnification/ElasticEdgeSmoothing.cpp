#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeSmoothing.h"

#include <array>
#include <cmath>

namespace varomint {

namespace {

double occlusionToward(double x, double z, double a) {
    const bool opposite = x != 0 && z != 0 && (x < 0) != (z < 0);
    if (!opposite && std::abs(z) > std::abs(x)) return z;
    return x + (z - x) * (1 - a);
}

std::array<double, 4> fields(const ElasticEdgeValues& v) {
    return {v.leadingExpansion, v.trailingExpansion, v.leadingInnerOcclusion, v.trailingInnerOcclusion};
}

}  // namespace

void ElasticEdgeSmoothing::follow(ElasticEdgeValues& smoothed, const ElasticEdgeValues& raw, double dt) {
    const double a = std::exp(-kRate * dt);
    smoothed.leadingExpansion = raw.leadingExpansion;
    smoothed.trailingExpansion = raw.trailingExpansion;
    smoothed.leadingInnerOcclusion = occlusionToward(smoothed.leadingInnerOcclusion, raw.leadingInnerOcclusion, a);
    smoothed.trailingInnerOcclusion = occlusionToward(smoothed.trailingInnerOcclusion, raw.trailingInnerOcclusion, a);
    const std::array<std::pair<double*, double>, 4> pairs{{{&smoothed.leadingExpansion, raw.leadingExpansion},
                                                           {&smoothed.trailingExpansion, raw.trailingExpansion},
                                                           {&smoothed.leadingInnerOcclusion, raw.leadingInnerOcclusion},
                                                           {&smoothed.trailingInnerOcclusion, raw.trailingInnerOcclusion}}};
    for (const auto& [value, measured] : pairs) {
        if (measured == 0 && std::abs(*value) < kSnap) *value = 0;
    }
}

bool ElasticEdgeSmoothing::needsPublishing(const ElasticEdgeValues& smoothed, const ElasticEdgeValues& published) {
    const auto shown = fields(published);
    const auto values = fields(smoothed);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (std::abs(values[i] - shown[i]) > kSnap) return true;
        if (shown[i] != 0 && values[i] == 0) return true;
    }
    return false;
}

}  // namespace varomint
