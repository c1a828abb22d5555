#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Queue.h"

#include <functional>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace platform::sim {

// The source side of a queue-delivered Subscription: post() hands every active callback its
// arguments on the queue its subscriber gave. A delivery checks the subscription when it runs,
// so none starts after cancel().
template <typename... Args>
class QueuedSubscribers {
public:
    using Callback = std::function<void(Args...)>;

    QueuedSubscribers() : state_(std::make_shared<State>()) {}
    QueuedSubscribers(const QueuedSubscribers&) = delete;
    QueuedSubscribers& operator=(const QueuedSubscribers&) = delete;

    Subscription add(Queue& queue, Callback callback) {
        auto token = std::make_shared<Subscription::Token>();
        auto entry = std::make_shared<Entry>(Entry{token, &queue, std::move(callback)});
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
            std::lock_guard lock(state->mutex);
            std::erase(state->entries, target);
        });
    }

    void post(const Args&... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->entries;
        }
        for (const auto& entry : snapshot) {
            if (!entry->token->isActive()) continue;
            entry->queue->post([entry, values = std::make_tuple(args...)] {
                if (entry->token->isActive()) std::apply(entry->callback, values);
            });
        }
    }

private:
    struct Entry {
        std::shared_ptr<Subscription::Token> token;
        Queue* queue;
        Callback callback;
    };
    struct State {
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform::sim
