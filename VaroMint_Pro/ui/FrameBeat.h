#pragma once

#include "Platform/core/Types.h"

namespace varomint {

// The display's beat: every animation frame, frame-clock tick and paced repaint falls on a
// multiple of the frame interval on the main queue's uptime, so the work that is due in one
// frame is run by one wake of the event loop and drawn by one repaint, however far apart the
// animations started.
namespace frame_beat {

inline constexpr platform::Duration kInterval{16'666'667};  // 60 Hz

// The last beat at or before `now`.
constexpr platform::Duration at(platform::Duration now) { return now - now % kInterval; }
// The first beat after `now`.
constexpr platform::Duration next(platform::Duration now) { return at(now) + kInterval; }

}  // namespace frame_beat

}  // namespace varomint
