#pragma once

#include <optional>

namespace varomint {

// How the dock looks while a software update runs: dimmed and closed to the pointer from the
// download to the installation, with the update's progress filled over it.
struct UpdateOverlayLook {
    enum class Phase { idle, downloading, extracting, readyToInstall, installing };

    static constexpr double kDimmedOpacity = 0.3;

    double opacity = 1;
    bool takesHits = true;
    // The fraction of the dock the progress fill covers; none without the fill.
    std::optional<double> progressFill;

    bool operator==(const UpdateOverlayLook&) const = default;

    // The download is the first half of the fill, the extraction the second.
    static UpdateOverlayLook of(Phase phase, double progress);
};

}  // namespace varomint
