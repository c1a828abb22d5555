#pragma once

#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"

#include <atomic>
#include <variant>
#include <vector>

namespace platform {

namespace detail {

template <typename T>
class WhenAllState final : public Suspension {
public:
    using Results = std::conditional_t<std::is_void_v<T>, std::monostate, std::vector<std::optional<T>>>;

    explicit WhenAllState(std::size_t count) : remaining_(count) {
        if constexpr (!std::is_void_v<T>) results_.resize(count);
    }

    const std::shared_ptr<CancelNode> children = makeCancelNode();

    template <typename... V>
    void finished(std::size_t index, V&&... value) {
        if constexpr (!std::is_void_v<T>) results_[index].emplace(std::forward<V>(value)...);
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        if (!tryResolve(kResumed)) return;
        unwatch();
        resumeLater();
    }
    auto take() {
        if constexpr (!std::is_void_v<T>) {
            std::vector<T> out;
            out.reserve(results_.size());
            for (auto& r : results_) out.push_back(std::move(*r));
            return out;
        }
    }

protected:
    // Cancellation goes to the children; the group still waits for every one of them.
    void cancelRequested() override { children->cancel(); }

private:
    std::atomic<std::size_t> remaining_;
    Results results_;
};

template <typename T>
class WhenAllAwaiter {
public:
    explicit WhenAllAwaiter(std::vector<Task<T>> tasks) : tasks_(std::move(tasks)) {}
    WhenAllAwaiter(WhenAllAwaiter&&) noexcept = default;
    WhenAllAwaiter& operator=(WhenAllAwaiter&&) = delete;
    ~WhenAllAwaiter() {
        if (state_) state_->detachFrame();
    }

    bool await_ready() const noexcept { return tasks_.empty(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        Executor* executor = promise.queue->executor();
        Queue& pool = executor ? executor->global() : *promise.queue;
        auto tasks = std::move(tasks_);
        auto state = std::make_shared<WhenAllState<T>>(tasks.size());
        state_ = state;
        state->arm(handle, *promise.queue);
        state->watch(promise.cancel);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            startRoot(pool, std::move(tasks[i]), state->children, [state, i]<typename... V>(V&&... value) {
                state->finished(i, std::forward<V>(value)...);
            });
        }
    }
    auto await_resume() {
        if constexpr (!std::is_void_v<T>) {
            if (!state_) return std::vector<T>{};
            return state_->take();
        }
    }

private:
    std::vector<Task<T>> tasks_;
    std::shared_ptr<WhenAllState<T>> state_;
};

}  // namespace detail

// Runs every task on the global queue at once and yields their results in input order.
// Cancelling the awaiting task cancels them all; the results are still awaited.
template <typename T>
detail::WhenAllAwaiter<T> whenAll(std::vector<Task<T>> tasks) {
    return detail::WhenAllAwaiter<T>(std::move(tasks));
}

}  // namespace platform
