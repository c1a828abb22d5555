#pragma once

#include "Platform/core/Platform.h"

#include <cstdint>
#include <mutex>
#include <utility>

namespace varomint {

// A process-wide cache of derived facts behind its own lock. What it holds describes the
// processes and files of one platform, so a platform installed later (a test's simulated
// desktop) finds it empty. Callers compute outside the lock and store under it; no callback
// runs while it is held.
template <typename Map>
class ProcessWideCache {
public:
    // Runs `f` on the map under the lock and returns its result.
    template <typename F>
    auto with(F&& f) {
        std::lock_guard lock(mutex_);
        const std::uint64_t current = platform::Platform::current().id();
        if (current != platformId_) {
            map_ = Map();
            platformId_ = current;
        }
        return std::forward<F>(f)(map_);
    }

    void clear() {
        std::lock_guard lock(mutex_);
        map_ = Map();
    }

private:
    std::mutex mutex_;
    Map map_;
    std::uint64_t platformId_ = 0;
};

}  // namespace varomint
