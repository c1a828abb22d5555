#pragma once

#include <chrono>

namespace platform {
class Platform;
}

namespace varomint {

// How long a restart waits for the new instance to take over before it tells the user.
inline constexpr std::chrono::seconds kRestartHandOverTimeout{10};

// Starts a new instance of the program ("/usr/bin/open -n <bundle>"), which ends this one when
// it comes up. When it cannot be started, or does not take over in time, the user is told and
// this instance keeps running. [main]
void restartApplication(platform::Platform& platform);

}  // namespace varomint
