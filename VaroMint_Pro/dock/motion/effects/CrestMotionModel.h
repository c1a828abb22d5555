#pragma once

#include <optional>

namespace varomint {

// The liquid crest's memory from one evaluation to the next: where its centre and height were
// heading and whether the pointer was on the dock.
struct CrestMotionModel {
    double lastCenter = 0;  // the latest centre before smoothing, along the surface
    std::optional<double> smoothedCenter;
    double smoothedEngagement = 0;  // 0 … 1
    bool wasActive = false;
    bool operator==(const CrestMotionModel&) const = default;
};

}  // namespace varomint
