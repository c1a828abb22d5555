#pragma once

#include "Platform/core/Platform.h"

#include <cstdint>

namespace quellarix {

// Remembers which platform a process-wide cache was filled from. What such a cache holds
// (open entry points, sweep positions, a grant) describes that platform's processes, so a
// platform installed later (a test's simulated desktop) starts it afresh. Not thread-safe by
// itself: used under the cache's own lock.
class PlatformBinding {
public:
    // True, and bound to the current platform from now on, when it is not the one last seen.
    bool rebind() {
        const std::uint64_t current = platform::Platform::current().id();
        if (current == platformId_) return false;
        platformId_ = current;
        return true;
    }

private:
    std::uint64_t platformId_ = 0;
};

}  // namespace quellarix
