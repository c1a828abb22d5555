#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Queue.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {
class CancelNode;
}

template <typename T = void>
class Task;

namespace detail {

// What every task frame knows: the queue it runs on, its cancellation, and whom to tell when
// it ends — the awaiting parent, or (for a spawned task) a completion callback.
struct PromiseBase {
    Queue* queue = nullptr;
    std::shared_ptr<CancelNode> cancel;
    std::coroutine_handle<> parent;
    Queue* parentQueue = nullptr;
    Fn onDone;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> self) const noexcept {
            static_cast<PromiseBase&>(self.promise()).finish();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }

    // The frame is suspended for good. Nothing here may touch the frame after handing it on.
    void finish() noexcept {
        if (parent) {
            Queue* resumeOn = parentQueue;
            std::coroutine_handle<> handle = parent;
            resumeOn->post([handle] { handle.resume(); });
            return;
        }
        if (onDone) {
            Fn done = std::move(onDone);
            done();  // may destroy this frame
        }
    }
};

template <typename T>
struct Promise final : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U = T>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> final : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

template <typename P>
PromiseBase& promiseOf(std::coroutine_handle<P> handle) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "platform awaitables are awaited inside a platform::Task");
    return handle.promise();
}

// Awaits a child task: its start is posted onto the parent's queue, it shares the parent's
// cancellation, and its end posts the parent's resumption.
template <typename T>
class TaskAwaiter {
public:
    using Handle = std::coroutine_handle<Promise<T>>;
    explicit TaskAwaiter(Handle child) noexcept : child_(child) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept : child_(std::exchange(other.child_, {})) {}
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (child_) child_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
        PromiseBase& p = promiseOf(parent);
        PromiseBase& c = child_.promise();
        c.queue = p.queue;
        c.cancel = p.cancel;
        c.parent = parent;
        c.parentQueue = p.queue;
        Handle child = child_;
        p.queue->post([child] { child.resume(); });
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*child_.promise().value);
    }

private:
    Handle child_;
};

}  // namespace detail

// A lazy, move-only coroutine. It starts when awaited (co_await std::move(task), or a call's
// result directly) or when spawned onto a queue.
// g++ 12 rules, beyond those for all coroutines here:
// - bind an awaited result before testing it (`auto r = co_await x; if (!r) ...`): with the
//   co_await in an if or while condition and a co_return in the branch it takes the wrong path;
// - write no capturing lambda inside a co_await expression (not even as an argument of the
//   call that makes the awaitable): it is destroyed twice. Name it as a local first.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool isValid() const noexcept { return bool(handle_); }
    // Hands the frame over; the caller then owns it.
    Handle release() noexcept { return std::exchange(handle_, {}); }

    detail::TaskAwaiter<T> operator co_await() && noexcept { return detail::TaskAwaiter<T>(release()); }

private:
    void reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace platform
