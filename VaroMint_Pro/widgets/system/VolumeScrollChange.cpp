#include "VaroMint_Pro/widgets/system/VolumeScrollChange.h"

#include <cmath>

namespace varomint {

namespace {
constexpr double kPreciseScrollFactor = 0.005;
constexpr double kLineScrollStep = 0.03;
constexpr double kSmallestVolumeChange = 0.001;
}  // namespace

std::optional<double> volumeScrollChange(double sensitivity, double scrollDelta, bool hasPreciseDeltas) {
    const double change = hasPreciseDeltas ? sensitivity * kPreciseScrollFactor * scrollDelta
                                           : sensitivity * (scrollDelta > 0 ? kLineScrollStep : -kLineScrollStep);
    if (!(std::abs(change) > kSmallestVolumeChange)) return std::nullopt;
    return change;
}

}  // namespace varomint
