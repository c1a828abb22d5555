#pragma once

#include "Platform/exec/Await.h"
#include "Platform/exec/Continuation.h"
#include "Platform/exec/Queue.h"
#include "Platform/exec/TaskHandle.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace quellarix {

namespace detail {

// The finished results of the children, handed to the one awaiting parent.
template <typename Out>
class CompactMapState {
public:
    void finished(std::optional<Out> value) {
        std::unique_lock lock(mutex_);
        if (waiter_) {
            auto waiter = std::move(*waiter_);
            waiter_.reset();
            lock.unlock();
            waiter.resume(std::move(value));
            return;
        }
        done_.push_back(std::move(value));
    }
    void awaitNext(platform::Continuation<std::optional<Out>> continuation) {
        std::unique_lock lock(mutex_);
        if (done_.empty()) {
            waiter_.emplace(std::move(continuation));
            return;
        }
        auto value = std::move(done_.front());
        done_.pop_front();
        lock.unlock();
        continuation.resume(std::move(value));
    }
    // A cancelled parent waits no more; its continuation is already resolved.
    void dropWaiter() {
        std::lock_guard lock(mutex_);
        waiter_.reset();
    }

private:
    std::mutex mutex_;
    std::deque<std::optional<Out>> done_;
    std::optional<platform::Continuation<std::optional<Out>>> waiter_;
};

template <typename Out>
platform::Task<void> runCompactMapChild(std::shared_ptr<CompactMapState<Out>> state,
                                        platform::Task<std::optional<Out>> work) {
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled) {
        state->finished(std::nullopt);
        co_return;
    }
    std::optional<Out> value = co_await std::move(work);
    state->finished(std::move(value));
}

}  // namespace detail

// Transforms `items` with at most `limit` transforms in flight on `queue`, and yields the
// results that are not none, in the order they finished. Once cancelled it starts no further
// transform and returns what it has; transforms already running are cancelled but not awaited.
template <typename In, typename Out>
platform::Task<std::vector<Out>> boundedCompactMap(std::vector<In> items, std::size_t limit,
                                                   std::function<platform::Task<std::optional<Out>>(In)> transform,
                                                   platform::Queue* queue) {
    using State = detail::CompactMapState<Out>;
    auto state = std::make_shared<State>();
    std::vector<Out> results;
    std::vector<platform::TaskHandle<void>> children;
    std::size_t next = 0;
    std::size_t running = 0;

    const std::size_t first = std::min(limit, items.size());
    for (; next < first; ++next) {
        const bool cancelled = co_await platform::isCancelled();
        if (cancelled) co_return results;
        children.push_back(platform::spawn(*queue, detail::runCompactMapChild<Out>(state, transform(items[next]))));
        ++running;
    }
    auto awaitNext = [state](platform::Continuation<std::optional<Out>> c) { state->awaitNext(std::move(c)); };
    while (running > 0) {
        auto got = co_await platform::withContinuation<std::optional<Out>>(awaitNext);
        const bool cancelled = !got.has_value();
        if (cancelled) {
            state->dropWaiter();
            for (const auto& child : children) child.cancel();
            co_return results;
        }
        --running;
        if (*got) results.push_back(std::move(**got));
        if (next < items.size()) {
            const bool nowCancelled = co_await platform::isCancelled();
            if (nowCancelled) {
                for (const auto& child : children) child.cancel();
                co_return results;
            }
            children.push_back(
                platform::spawn(*queue, detail::runCompactMapChild<Out>(state, transform(items[next]))));
            ++next;
            ++running;
        }
    }
    co_return results;
}

}  // namespace quellarix
