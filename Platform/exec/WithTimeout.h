#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"

namespace platform {

namespace detail {

template <typename T>
class TimeoutState final : public Suspension {
public:
    const std::shared_ptr<CancelNode> child = makeCancelNode();

    void finished(std::optional<T> value) {
        if (!tryResolve(kResumed)) return;  // too late: the deadline or a cancellation won
        value_ = std::move(value);
        stopTimer();
        unwatch();
        resumeLater();
    }
    void deadline() {
        if (!tryResolve(kTimedOut)) return;
        child->cancel();
        unwatch();
        resumeHere();
    }
    void setTimer(WorkItem timer) {
        std::lock_guard lock(timerMutex_);
        if (timerStopped_) timer.cancel();
        timer_ = std::move(timer);
    }
    std::optional<T> take() { return outcome() == kResumed ? std::move(value_) : std::nullopt; }

protected:
    void onCancelled() override {
        child->cancel();
        stopTimer();
    }

private:
    void stopTimer() {
        std::lock_guard lock(timerMutex_);
        timerStopped_ = true;
        timer_.cancel();
    }

    std::mutex timerMutex_;
    WorkItem timer_;
    bool timerStopped_ = false;
    std::optional<T> value_;
};

template <typename T>
class TimeoutAwaiter {
public:
    TimeoutAwaiter(Duration limit, Task<std::optional<T>> task) : limit_(limit), task_(std::move(task)) {}
    TimeoutAwaiter(TimeoutAwaiter&&) noexcept = default;
    TimeoutAwaiter& operator=(TimeoutAwaiter&&) = delete;
    ~TimeoutAwaiter() {
        if (state_) state_->detachFrame();
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        Queue& queue = *promise.queue;
        const Duration limit = limit_;
        auto state = std::make_shared<TimeoutState<T>>();
        state_ = state;
        state->arm(handle, queue);
        state->watch(promise.cancel);
        if (state->outcome() != Suspension::kPending) return;  // already cancelled: not started
        // The child is a task of its own, so a child that ignores its cancellation cannot hold
        // this one past the deadline.
        startRoot(queue, std::move(task_), state->child,
                  [state](std::optional<T> value) { state->finished(std::move(value)); });
        state->setTimer(queue.postAfterContinuous(limit, [state] { state->deadline(); }));
    }
    std::optional<T> await_resume() { return state_->take(); }

private:
    Duration limit_;
    Task<std::optional<T>> task_;
    std::shared_ptr<TimeoutState<T>> state_;
};

}  // namespace detail

// Runs `task` on the current queue and yields its result if it ends within `limit` (continuous
// clock). At the deadline the task is cancelled and nullopt comes back at once, whether or not
// the task has ended by then.
template <typename T>
detail::TimeoutAwaiter<T> withTimeout(Duration limit, Task<std::optional<T>> task) {
    return detail::TimeoutAwaiter<T>(limit, std::move(task));
}

}  // namespace platform
