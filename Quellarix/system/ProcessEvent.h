#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QtGlobal>

#include <variant>

namespace quellarix {

// One change of the running applications that count (regular ones and floating agents), in
// the order of the cases.
struct ProcessEvent {
    // A counted application entered the running list before it finished launching.
    struct ApplicationWillLaunch { platform::RunningApplicationRef application; };
    // A counted application finished launching (or was given up waiting for).
    struct ApplicationLaunched { platform::RunningApplicationRef application; };
    // A counted application left the running list.
    struct ApplicationTerminated { qint32 pid = 0; };
    struct ApplicationActivated { platform::RunningApplicationRef application; };
    struct ApplicationDeactivated { platform::RunningApplicationRef application; };
    struct SpaceChanged {};

    using Payload = std::variant<ApplicationWillLaunch, ApplicationLaunched, ApplicationTerminated,
                                 ApplicationActivated, ApplicationDeactivated, SpaceChanged>;
    Payload payload;
};

}  // namespace quellarix
