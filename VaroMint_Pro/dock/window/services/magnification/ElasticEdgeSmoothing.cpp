#include "VaroMint_Pro/dock/window/services/magnification/ElasticEdgeSmoothing.h"

#include <array>
#include <cmath>

namespace varomint {

namespace {

double occlusionToward(double x, double z, double a) {
    const bool opposite = x != 0 && z != 0 && (x < 0) != (z < 0);
    if (!opposite && std::abs(z) > std::abs(x)) return z;
    return x + (z - x) * (1 - a);
}

std::array<double*, 4> fields(ElasticEdgeValues& v) {
    return {&v.leadingExpansion, &v.trailingExpansion, &v.leadingInnerOcclusion, &v.trailingInnerOcclusion};
}

std::array<double, 4> fields(const ElasticEdgeValues& v) {
    return {v.leadingExpansion, v.trailingExpansion, v.leadingInnerOcclusion, v.trailingInnerOcclusion};
}

}  // namespace

void ElasticEdgeSmoothing::follow(const ElasticEdgeValues& raw, double dt) {
    const double a = std::exp(-kRate * dt);
    smoothed_.leadingExpansion = raw.leadingExpansion;
    smoothed_.trailingExpansion = raw.trailingExpansion;
    smoothed_.leadingInnerOcclusion = occlusionToward(smoothed_.leadingInnerOcclusion, raw.leadingInnerOcclusion, a);
    smoothed_.trailingInnerOcclusion = occlusionToward(smoothed_.trailingInnerOcclusion, raw.trailingInnerOcclusion, a);
    const auto measured = fields(raw);
    const auto values = fields(smoothed_);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (measured[i] == 0 && std::abs(*values[i]) < kSnap) *values[i] = 0;
    }
}

void ElasticEdgeSmoothing::dropSmallValues() {
    for (double* v : fields(smoothed_)) {
        if (std::abs(*v) <= kSnap) *v = 0;
    }
}

bool ElasticEdgeSmoothing::isNearRest(const ElasticEdgeValues& values) {
    for (double v : fields(values)) {
        if (std::abs(v) > kSnap) return false;
    }
    return true;
}

bool ElasticEdgeSmoothing::needsPublishing(const ElasticEdgeValues& published) const {
    const auto shown = fields(published);
    const auto values = fields(smoothed_);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (std::abs(values[i] - shown[i]) > kSnap) return true;
        if (shown[i] != 0 && values[i] == 0) return true;
    }
    return false;
}

}  // namespace varomint
