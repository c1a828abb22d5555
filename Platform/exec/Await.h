#pragma once

#include "Platform/core/Error.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/exec/detail/CancelNode.h"
#include "Platform/exec/detail/Suspension.h"

namespace platform {

namespace detail {

class SleepSuspension final : public Suspension {
public:
    // Keeps the deadline's work item, cancelling it at once when the sleep has already ended.
    void setTimer(WorkItem timer);

protected:
    void onCancelled() override;

private:
    std::mutex timerMutex_;
    WorkItem timer_;
    bool ended_ = false;
};

class SleepAwaiter {
public:
    explicit SleepAwaiter(Duration duration) : duration_(duration) {}
    SleepAwaiter(SleepAwaiter&&) noexcept = default;
    SleepAwaiter& operator=(SleepAwaiter&&) = delete;
    ~SleepAwaiter() {
        if (state_) state_->detachFrame();
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        start(handle, *promise.queue, promise.cancel);
    }
    [[nodiscard]] Result<void> await_resume() const;

private:
    void start(std::coroutine_handle<> handle, Queue& queue, const std::shared_ptr<CancelNode>& cancel);

    Duration duration_;
    std::shared_ptr<SleepSuspension> state_;
};

class CancelCheck {
public:
    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) noexcept {
        const auto& cancel = promiseOf(handle).cancel;
        cancelled_ = cancel && cancel->isCancelled();
        return false;  // never suspends
    }
    bool await_resume() const noexcept { return cancelled_; }

private:
    bool cancelled_ = false;
};

class QueueHop {
public:
    QueueHop(Queue& target, bool stay) : target_(&target), stay_(stay) {}
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        Queue* home = promise.queue;
        if (stay_) promise.queue = target_;
        hop(handle, *target_, stay_ ? nullptr : home);
    }
    void await_resume() const noexcept {}

private:
    // Resumes on `target`, or, when `back` is set, runs an empty block there and resumes on `back`.
    static void hop(std::coroutine_handle<> handle, Queue& target, Queue* back);

    Queue* target_;
    bool stay_;
};

}  // namespace detail

// Sleeps for `d` on the continuous clock. Ends early with Error{"platform", 1} when the task is
// cancelled (or already was).
inline detail::SleepAwaiter sleep(Duration d) { return detail::SleepAwaiter(d); }

// Whether the running task has been cancelled.
inline detail::CancelCheck isCancelled() { return {}; }

// Moves the rest of the task onto `queue` (on(main) is MainActor.run).
inline detail::QueueHop on(Queue& queue) { return {queue, true}; }

// Runs one empty block on `queue` (after everything queued there before), then goes on on the
// task's own queue.
inline detail::QueueHop passThrough(Queue& queue) { return {queue, false}; }

}  // namespace platform
