#include "Platform/exec/detail/RootFrames.h"

#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskFrames.h"
#include "Platform/exec/detail/CancelNode.h"

namespace platform::detail {

TaskFrames* adoptRootFrame(Queue& queue, std::coroutine_handle<> frame) {
    Executor* executor = queue.executor();
    TaskFrames* frames = executor ? executor->taskFrames() : nullptr;
    if (frames) frames->adopt(frame);
    return frames;
}

void releaseRootFrame(TaskFrames* owner, std::coroutine_handle<> frame) {
    if (owner) owner->forget(frame);
    frame.destroy();
}

std::shared_ptr<CancelNode> makeCancelNode() { return std::make_shared<CancelNode>(); }

}  // namespace platform::detail
