#pragma once

#include <coroutine>
#include <cstddef>
#include <mutex>
#include <unordered_set>

namespace platform {

// The coroutine frames of spawned tasks, owned by their executor. A finished task forgets its
// frame and destroys it; the executor destroys the ones still suspended when it shuts down.
class TaskFrames {
public:
    TaskFrames() = default;
    TaskFrames(const TaskFrames&) = delete;
    TaskFrames& operator=(const TaskFrames&) = delete;
    ~TaskFrames();

    void adopt(std::coroutine_handle<> frame);
    void forget(std::coroutine_handle<> frame);
    // Destroys every frame still held, also ones adopted while destroying.
    void destroyAll();
    std::size_t count() const;

private:
    mutable std::mutex mutex_;
    std::unordered_set<void*> frames_;
};

}  // namespace platform
