#pragma once

#include "Platform/core/Types.h"
#include "Platform/process/Constants.h"

namespace platform {

struct RunOptions {
    bool captureStdout = false;  // otherwise the program writes to our standard output
    // The program is killed when it runs longer.
    Duration timeout = kDefaultRunTimeout;
};

}  // namespace platform
