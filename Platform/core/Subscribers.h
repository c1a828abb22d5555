#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Queue.h"

#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace platform {

// Whether cancelling waits out a delivery of that subscription running on another thread.
// A source that calls back on a thread of its own wants it: its subscribers release, right after
// cancelling, what their callbacks use. A callback of such a source must not wait for a thread
// that may be cancelling it.
enum class CancelWait { none, runningDelivery };

// The source side of Subscription: a thread-safe list of callbacks. notify() calls every active
// callback on the calling thread, outside the lock, so a callback may subscribe or cancel; a
// callback added with a queue is posted there instead, with copies of the arguments, and the
// delivery checks its subscription when it runs, so none starts after cancel().
template <typename... Args>
class Subscribers {
public:
    using Callback = std::function<void(const Args&...)>;

    explicit Subscribers(CancelWait wait = CancelWait::none) : state_(std::make_shared<State>(wait)) {}
    Subscribers(const Subscribers&) = delete;
    Subscribers& operator=(const Subscribers&) = delete;

    Subscription add(Callback callback) { return add(nullptr, std::move(callback)); }
    Subscription add(Queue& queue, Callback callback) { return add(&queue, std::move(callback)); }

    // Not named emit: Qt defines that as a macro.
    void notify(const Args&... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->entries;
        }
        for (const auto& entry : snapshot) {
            if (!entry->token->isActive()) continue;
            if (!entry->queue) {
                // Recursive: the callback may cancel its own subscription.
                std::unique_lock<std::recursive_mutex> running;
                if (state_->wait == CancelWait::runningDelivery) running = std::unique_lock(entry->running);
                if (entry->token->isActive()) entry->callback(args...);
                continue;
            }
            entry->queue->post([entry, values = std::make_tuple(args...)] {
                if (entry->token->isActive()) std::apply(entry->callback, values);
            });
        }
    }
    bool empty() const {
        std::lock_guard lock(state_->mutex);
        return state_->entries.empty();
    }

private:
    struct Entry {
        std::shared_ptr<Subscription::Token> token;
        Queue* queue;  // null: called on the emitting thread
        Callback callback;
        std::recursive_mutex running;  // held by a delivery when cancelling waits for it
    };
    struct State {
        explicit State(CancelWait w) : wait(w) {}
        const CancelWait wait;
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    Subscription add(Queue* queue, Callback callback) {
        auto token = std::make_shared<Subscription::Token>();
        auto entry = std::make_shared<Entry>(token, queue, std::move(callback));
        {
            std::lock_guard lock(state_->mutex);
            state_->entries.push_back(entry);
        }
        std::weak_ptr<State> weak = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription(token, [weak, weakEntry] {
            auto state = weak.lock();
            auto target = weakEntry.lock();
            if (!state || !target) return;
            {
                std::lock_guard lock(state->mutex);
                std::erase(state->entries, target);
            }
            if (state->wait == CancelWait::runningDelivery) {
                std::lock_guard running(target->running);  // waits out a delivery under way
            }
        });
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
