#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/detail/CancelNode.h"
#include "Platform/exec/detail/RootFrames.h"
#include "Platform/exec/detail/Suspension.h"

#include <mutex>
#include <vector>

namespace platform {

namespace detail {

// Starts `task` as a frame of its own on `queue`, under `cancel`; `done` gets its result.
template <typename T, typename Done>
void startRoot(Queue& queue, Task<T> task, std::shared_ptr<CancelNode> cancel, Done done) {
    auto handle = task.release();
    auto& promise = handle.promise();
    promise.queue = &queue;
    promise.cancel = std::move(cancel);
    TaskFrames* owner = adoptRootFrame(queue, handle);
    promise.onDone = [handle, owner, done = std::move(done)]() mutable {
        if constexpr (std::is_void_v<T>)
            done();
        else
            done(std::move(*handle.promise().value));
        releaseRootFrame(owner, handle);
    };
    queue.post([handle] { handle.resume(); });
}

// What the handles of one spawned task share.
template <typename T>
class SpawnState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

    const std::shared_ptr<CancelNode> cancel = makeCancelNode();

    bool isDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    template <typename... V>
    void complete(V&&... value) {
        std::vector<std::shared_ptr<Suspension>> waiters;
        {
            std::lock_guard lock(mutex_);
            if constexpr (!std::is_void_v<T>) stored_.emplace(std::forward<V>(value)...);
            done_ = true;
            waiters.swap(waiters_);
        }
        for (auto& waiter : waiters)
            if (waiter->tryResolve(Suspension::kResumed)) waiter->resumeLater();
    }
    // False when already done: the caller goes on without suspending.
    bool addWaiter(std::shared_ptr<Suspension> waiter) {
        std::lock_guard lock(mutex_);
        if (done_) return false;
        waiters_.push_back(std::move(waiter));
        return true;
    }
    std::optional<T> value() const requires(!std::is_void_v<T>) {
        std::lock_guard lock(mutex_);
        return stored_;
    }

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    Stored stored_{};
    std::vector<std::shared_ptr<Suspension>> waiters_;
};

class HandleWaiter final : public Suspension {
protected:
    // Awaiting a spawned task does not end when the waiter is cancelled: the value is awaited.
    void cancelRequested() override {}
};

template <typename T>
class HandleAwaiter {
public:
    explicit HandleAwaiter(std::shared_ptr<SpawnState<T>> state) : state_(std::move(state)) {}
    HandleAwaiter(HandleAwaiter&&) noexcept = default;
    HandleAwaiter& operator=(HandleAwaiter&&) = delete;
    ~HandleAwaiter() {
        if (waiter_) waiter_->detachFrame();
    }

    bool await_ready() const { return state_->isDone(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        auto waiter = std::make_shared<HandleWaiter>();
        waiter->arm(handle, *promiseOf(handle).queue);
        waiter_ = waiter;
        return state_->addWaiter(std::move(waiter));
    }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>) return *state_->value();
    }

private:
    std::shared_ptr<SpawnState<T>> state_;
    std::shared_ptr<HandleWaiter> waiter_;
};

}  // namespace detail

// A copyable reference to a spawned task. Dropping it does not cancel the task.
template <typename T = void>
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::SpawnState<T>> state) : state_(std::move(state)) {}

    // Idempotent and thread-safe; reaches the children the task awaits.
    void cancel() const;
    bool isCancelled() const;
    bool isDone() const { return state_ && state_->isDone(); }
    // The result, once done.
    std::optional<T> value() const requires(!std::is_void_v<T>) { return state_ ? state_->value() : std::nullopt; }
    bool isValid() const { return bool(state_); }

    // Waits for the task's end and yields (a copy of) its result.
    detail::HandleAwaiter<T> operator co_await() const { return detail::HandleAwaiter<T>(state_); }

private:
    std::shared_ptr<detail::SpawnState<T>> state_;
};

template <typename T>
void TaskHandle<T>::cancel() const {
    if (state_) state_->cancel->cancel();
}

template <typename T>
bool TaskHandle<T>::isCancelled() const {
    return state_ && state_->cancel->isCancelled();
}

// Runs `task` on `queue`. The queue's executor owns the frame until the task ends, and destroys
// it if it is still suspended when the executor shuts down.
template <typename T>
TaskHandle<T> spawn(Queue& queue, Task<T> task) {
    auto state = std::make_shared<detail::SpawnState<T>>();
    auto done = [state]<typename... V>(V&&... value) { state->complete(std::forward<V>(value)...); };
    detail::startRoot(queue, std::move(task), state->cancel, std::move(done));
    return TaskHandle<T>(std::move(state));
}

}  // namespace platform
