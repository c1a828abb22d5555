#pragma once

namespace platform {
class Queue;
}

namespace platform::detail {

// Marks the calling thread as running `queue`'s work for the scope's lifetime (real executor).
class RunningQueue {
public:
    explicit RunningQueue(Queue* queue);
    ~RunningQueue();
    RunningQueue(const RunningQueue&) = delete;
    RunningQueue& operator=(const RunningQueue&) = delete;

    static Queue* current();

private:
    Queue* previous_;
};

}  // namespace platform::detail
