#pragma once

#include "Platform/core/Error.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/detail/CancelNode.h"
#include "Platform/exec/detail/Suspension.h"

namespace platform {

namespace detail {

template <typename T>
class ContinuationState final : public Suspension {
public:
    explicit ContinuationState(Fn onCancel) : onCancel_(std::move(onCancel)) {}

    void complete(Result<T> result) {
        if (tryResolve(kResumed)) {
            result_.emplace(std::move(result));
            unwatch();
            resumeLater();
        } else if (outcome() == kResumed) {
            report(QStringLiteral("a continuation was resumed more than once"));
        }
        // Otherwise cancellation resolved it first, and this late resume is dropped.
    }
    void dropped() {
        if (outcome() == kPending)
            report(QStringLiteral("a continuation was dropped without being resumed; its task stays suspended"));
    }
    [[nodiscard]] Result<T> take() { return std::move(*result_); }

protected:
    void onCancelled() override {
        if (onCancel_) std::exchange(onCancel_, {})();
    }

private:
    Fn onCancel_;
    std::optional<Result<T>> result_;
};

}  // namespace detail

// Resumes a task suspended in withContinuation, exactly once, from any thread. Copies share
// the one resumption; when the last copy goes without resuming, that is reported.
template <typename T = void>
class Continuation {
public:
    explicit Continuation(std::shared_ptr<detail::ContinuationState<T>> state)
        : owner_(std::make_shared<Owner>(std::move(state))) {}

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void resume(U value) const {
        owner_->state->complete(Result<T>(std::move(value)));
    }
    void resume() const requires std::is_void_v<T> { owner_->state->complete(Result<void>()); }
    void fail(Error error) const { owner_->state->complete(std::unexpected(std::move(error))); }
    void resumeWith(Result<T> result) const { owner_->state->complete(std::move(result)); }

private:
    struct Owner {
        explicit Owner(std::shared_ptr<detail::ContinuationState<T>> s) : state(std::move(s)) {}
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() { state->dropped(); }
        std::shared_ptr<detail::ContinuationState<T>> state;
    };
    std::shared_ptr<Owner> owner_;
};

namespace detail {

template <typename T, typename Start>
class ContinuationAwaiter {
public:
    ContinuationAwaiter(Start start, Fn onCancel) : start_(std::move(start)), onCancel_(std::move(onCancel)) {}
    ContinuationAwaiter(ContinuationAwaiter&&) noexcept = default;
    ContinuationAwaiter& operator=(ContinuationAwaiter&&) = delete;
    ~ContinuationAwaiter() {
        if (state_) state_->detachFrame();
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        auto state = std::make_shared<ContinuationState<T>>(std::move(onCancel_));
        state_ = state;
        state->arm(handle, *promise.queue);
        if (promise.cancel && promise.cancel->isCancelled()) {
            // Already cancelled: the work is not started, and so needs no cancelling.
            if (state->tryResolve(Suspension::kCancelled)) {
                state->resumeLater();
            }
            return;
        }
        state->watch(promise.cancel);
        if (state->outcome() != Suspension::kPending) return;
        // The task may resume (and this awaiter go) while `start` runs, so it runs from a local.
        Start start = std::move(start_);
        start(Continuation<T>(std::move(state)));
    }
    [[nodiscard]] Result<T> await_resume() {
        if (state_->outcome() == Suspension::kResumed) return state_->take();
        return std::unexpected(Error::cancelled());
    }

private:
    Start start_;
    Fn onCancel_;
    std::shared_ptr<ContinuationState<T>> state_;
};

}  // namespace detail

// Suspends the task and calls `start` with its Continuation<T>, which resumes it with a value
// (or an Error). Cancelling the task resolves the continuation at once: `onCancel` runs on the
// cancelling thread, the task goes on with Error{"platform", 1}, and a later resume is dropped.
//
// The callables are named locals, copied here:
//     auto start = [queue](Continuation<int> c) { queue->post([c] { c.resume(1); }); };
//     auto r = co_await withContinuation<int>(start);
// g++ 12 destroys a capturing lambda written inside a co_await expression twice, so a lambda
// written in place must not compile.
template <typename T, typename Start>
detail::ContinuationAwaiter<T, Start> withContinuation(Start& start) {
    return detail::ContinuationAwaiter<T, Start>(start, Fn{});
}

template <typename T, typename Start, typename OnCancel>
detail::ContinuationAwaiter<T, Start> withContinuation(Start& start, OnCancel& onCancel) {
    return detail::ContinuationAwaiter<T, Start>(start, Fn(onCancel));
}

}  // namespace platform
