#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/detail/CancelNode.h"
#include "Platform/exec/detail/Suspension.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

template <typename T>
class StreamState;

template <typename T>
class StreamWaiter final : public Suspension {
public:
    explicit StreamWaiter(std::weak_ptr<StreamState<T>> stream) : stream_(std::move(stream)) {}
    std::optional<T> element;

protected:
    // A cancelled consumer ends the stream.
    void onCancelled() override {
        if (auto stream = stream_.lock()) stream->terminate();
    }

private:
    std::weak_ptr<StreamState<T>> stream_;
};

// The buffer between the producers and the one consumer. Unbounded; elements pushed after the
// end are dropped.
template <typename T>
class StreamState : public std::enable_shared_from_this<StreamState<T>> {
public:
    void push(T element) {
        std::shared_ptr<StreamWaiter<T>> waiter;
        {
            std::lock_guard lock(mutex_);
            if (ended_) return;
            while (!waiters_.empty() && !waiter) {
                auto next = std::move(waiters_.front());
                waiters_.pop_front();
                if (next->tryResolve(Suspension::kResumed)) waiter = std::move(next);
            }
            if (!waiter) {
                buffer_.push_back(std::move(element));
                return;
            }
        }
        waiter->element.emplace(std::move(element));
        waiter->unwatch();
        waiter->resumeLater();
    }

    // The producer is done: buffered elements are still delivered, then nullopt.
    void finish() { end(false); }
    // The consumer is gone or cancelled: buffered elements are dropped.
    void terminate() { end(true); }

    bool isTerminated() const {
        std::lock_guard lock(mutex_);
        return ended_;
    }

    // Runs `hook` once when the stream ends (at once if it has ended).
    void setOnTerminate(Fn hook) {
        {
            std::lock_guard lock(mutex_);
            if (!ended_) {
                onTerminate_ = std::move(hook);
                return;
            }
        }
        if (hook) hook();
    }

    // Takes a buffered element, or registers `waiter`. Returns whether the caller must suspend.
    bool takeOrWait(const std::shared_ptr<StreamWaiter<T>>& waiter, std::optional<T>& out) {
        std::lock_guard lock(mutex_);
        if (!buffer_.empty()) {
            out.emplace(std::move(buffer_.front()));
            buffer_.pop_front();
            return false;
        }
        if (ended_) return false;
        waiters_.push_back(waiter);
        return true;
    }

private:
    void end(bool dropBuffered) {
        std::deque<std::shared_ptr<StreamWaiter<T>>> waiters;
        std::deque<T> dropped;
        Fn hook;
        {
            std::lock_guard lock(mutex_);
            if (dropBuffered) dropped.swap(buffer_);
            if (ended_) return;
            ended_ = true;
            waiters.swap(waiters_);
            hook = std::move(onTerminate_);
        }
        for (auto& waiter : waiters) {
            if (!waiter->tryResolve(Suspension::kResumed)) continue;
            waiter->unwatch();
            waiter->resumeLater();
        }
        if (hook) hook();
    }

    mutable std::mutex mutex_;
    bool ended_ = false;
    std::deque<T> buffer_;
    std::deque<std::shared_ptr<StreamWaiter<T>>> waiters_;
    Fn onTerminate_;
};

template <typename T>
class StreamAwaiter {
public:
    explicit StreamAwaiter(std::shared_ptr<StreamState<T>> stream) : stream_(std::move(stream)) {}
    StreamAwaiter(StreamAwaiter&&) noexcept = default;
    StreamAwaiter& operator=(StreamAwaiter&&) = delete;
    ~StreamAwaiter() {
        if (waiter_) waiter_->detachFrame();
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        PromiseBase& promise = promiseOf(handle);
        if (promise.cancel && promise.cancel->isCancelled()) {
            stream_->terminate();
            return false;
        }
        auto waiter = std::make_shared<StreamWaiter<T>>(stream_);
        waiter->arm(handle, *promise.queue);
        waiter_ = waiter;
        if (!stream_->takeOrWait(waiter, ready_)) return false;
        // Watched only once queued, so a cancellation finds the waiter to end.
        waiter->watch(promise.cancel);
        return true;
    }
    std::optional<T> await_resume() {
        if (ready_) return std::move(ready_);
        if (waiter_ && waiter_->outcome() == Suspension::kResumed) return std::move(waiter_->element);
        return std::nullopt;
    }

private:
    std::shared_ptr<StreamState<T>> stream_;
    std::shared_ptr<StreamWaiter<T>> waiter_;
    std::optional<T> ready_;
};

template <typename T>
StreamAwaiter<T> awaitElement(std::shared_ptr<StreamState<T>> stream) {
    return StreamAwaiter<T>(std::move(stream));
}

template <typename T>
Task<std::optional<T>> nextElement(std::shared_ptr<StreamState<T>> stream) {
    co_return co_await awaitElement(std::move(stream));
}

}  // namespace detail

// A stream of elements from producers on any thread to one consumer task. Destroying or
// cancelling the consumer side, or cancelling the task awaiting next(), ends the stream and
// runs the producer's termination hook.
template <typename T>
class AsyncStream {
public:
    // The producer side; copies share the stream. Thread-safe.
    class Producer {
    public:
        void push(T element) const { state_->push(std::move(element)); }
        void finish() const { state_->finish(); }
        bool isTerminated() const { return state_->isTerminated(); }
        // Runs `hook` once when the stream ends, on the thread that ends it (at once if ended).
        void onTerminate(Fn hook) const { state_->setOnTerminate(std::move(hook)); }

    private:
        friend class AsyncStream;
        explicit Producer(std::shared_ptr<detail::StreamState<T>> state) : state_(std::move(state)) {}
        std::shared_ptr<detail::StreamState<T>> state_;
    };

    static std::pair<AsyncStream, Producer> make() {
        auto state = std::make_shared<detail::StreamState<T>>();
        return {AsyncStream(state), Producer(state)};
    }

    AsyncStream(AsyncStream&&) noexcept = default;
    AsyncStream& operator=(AsyncStream&& other) noexcept {
        if (this != &other) {
            cancel();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    AsyncStream(const AsyncStream&) = delete;
    AsyncStream& operator=(const AsyncStream&) = delete;
    ~AsyncStream() { cancel(); }

    // The next element; nullopt once the stream has ended.
    Task<std::optional<T>> next() const { return detail::nextElement(state_); }
    void cancel() {
        if (state_) state_->terminate();
    }

private:
    explicit AsyncStream(std::shared_ptr<detail::StreamState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::StreamState<T>> state_;
};

}  // namespace platform
