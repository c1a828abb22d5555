#pragma once

#include "Platform/nowplaying/NowPlaying.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

// Where the track of `report` stands at `now` (the clock's continuous time): the reported
// position moved on at the reported rate while it plays, never before the start or past a known
// end. Nothing when the report gives no position.
inline std::optional<double> estimateElapsedSeconds(const TrackReport& report, Duration now) {
    if (!report.elapsedSeconds || !std::isfinite(*report.elapsedSeconds)) return std::nullopt;
    double elapsed = *report.elapsedSeconds;
    if (report.playing) {
        const double rate = report.playbackRate.value_or(1.0);
        const double passed = std::chrono::duration<double>(now - report.reportedAt).count();
        if (std::isfinite(rate) && passed > 0) elapsed += passed * rate;
    }
    if (report.durationMicros && std::isfinite(*report.durationMicros) && *report.durationMicros > 0)
        elapsed = std::min(elapsed, *report.durationMicros / 1e6);
    return std::isfinite(elapsed) ? std::max(elapsed, 0.0) : 0.0;
}

}  // namespace platform
