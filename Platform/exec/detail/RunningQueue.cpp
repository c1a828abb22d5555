#include "Platform/exec/detail/RunningQueue.h"

namespace platform::detail {

namespace {
thread_local Queue* t_running = nullptr;
}

RunningQueue::RunningQueue(Queue* queue) : previous_(t_running) { t_running = queue; }

RunningQueue::~RunningQueue() { t_running = previous_; }

Queue* RunningQueue::current() { return t_running; }

}  // namespace platform::detail
