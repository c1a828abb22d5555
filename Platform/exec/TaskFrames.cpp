#include "Platform/exec/TaskFrames.h"

#include <vector>

namespace platform {

TaskFrames::~TaskFrames() { destroyAll(); }

void TaskFrames::adopt(std::coroutine_handle<> frame) {
    std::lock_guard lock(mutex_);
    frames_.insert(frame.address());
}

void TaskFrames::forget(std::coroutine_handle<> frame) {
    std::lock_guard lock(mutex_);
    frames_.erase(frame.address());
}

void TaskFrames::destroyAll() {
    for (;;) {
        std::vector<void*> doomed;
        {
            std::lock_guard lock(mutex_);
            if (frames_.empty()) return;
            doomed.assign(frames_.begin(), frames_.end());
            frames_.clear();
        }
        // Outside the lock: a frame's locals may spawn or cancel while they are destroyed.
        for (void* address : doomed) std::coroutine_handle<>::from_address(address).destroy();
    }
}

std::size_t TaskFrames::count() const {
    std::lock_guard lock(mutex_);
    return frames_.size();
}

}  // namespace platform
