#include "Platform/exec/Await.h"

namespace platform::detail {

void SleepSuspension::setTimer(WorkItem timer) {
    std::lock_guard lock(timerMutex_);
    if (ended_) timer.cancel();
    timer_ = std::move(timer);
}

void SleepSuspension::onCancelled() {
    std::lock_guard lock(timerMutex_);
    ended_ = true;
    timer_.cancel();
}

void SleepAwaiter::start(std::coroutine_handle<> handle, Queue& queue, const std::shared_ptr<CancelNode>& cancel) {
    auto state = std::make_shared<SleepSuspension>();
    const Duration duration = duration_;
    state_ = state;
    state->arm(handle, queue);
    state->watch(cancel);
    if (state->outcome() != Suspension::kPending) return;  // already cancelled
    // Nothing of this awaiter is touched from here on: the task may resume at any moment.
    state->setTimer(queue.postAfterContinuous(duration, [state] {
        if (!state->tryResolve(Suspension::kResumed)) return;
        state->unwatch();
        state->resumeHere();
    }));
}

Result<void> SleepAwaiter::await_resume() const {
    if (state_->outcome() == Suspension::kResumed) return {};
    return std::unexpected(Error::cancelled());
}

void QueueHop::hop(std::coroutine_handle<> handle, Queue& target, Queue* back) {
    if (!back) {
        target.post([handle] { handle.resume(); });
        return;
    }
    target.post([handle, back] { back->post([handle] { handle.resume(); }); });
}

}  // namespace platform::detail
