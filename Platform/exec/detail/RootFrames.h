#pragma once

#include <coroutine>
#include <memory>

namespace platform {
class Queue;
class TaskFrames;
}

namespace platform::detail {

class CancelNode;

// Gives a spawned frame to the executor of `queue`; returns its owner, or null for a
// stand-alone queue, whose tasks free their frame only when they finish.
TaskFrames* adoptRootFrame(Queue& queue, std::coroutine_handle<> frame);
// Forgets and destroys a finished spawned frame.
void releaseRootFrame(TaskFrames* owner, std::coroutine_handle<> frame);
std::shared_ptr<CancelNode> makeCancelNode();

}  // namespace platform::detail
