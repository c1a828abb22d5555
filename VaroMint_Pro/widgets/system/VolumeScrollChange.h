#pragma once

#include <optional>

namespace varomint {

// The change of the output volume (0 to 1) for one scroll event on the volume control, scaled
// by "volumeScrollSensitivity". Precise deltas (trackpads) scale with the delta; others step
// by a fixed amount in the delta's direction. Empty when the change is too small to apply.
std::optional<double> volumeScrollChange(double sensitivity, double scrollDelta, bool hasPreciseDeltas);

}  // namespace varomint
