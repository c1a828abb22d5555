#pragma once

#include "Platform/core/Subscription.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Qt defines `emit` as an empty macro; keep it away from the member of that name.
#pragma push_macro("emit")
#undef emit

namespace platform {

// The source side of Subscription: a thread-safe list of callbacks. emit() calls every active
// callback on the calling thread, outside the lock, so a callback may subscribe or cancel.
template <typename... Args>
class Subscribers {
public:
    using Callback = std::function<void(const Args&...)>;

    Subscribers() : state_(std::make_shared<State>()) {}
    Subscribers(const Subscribers&) = delete;
    Subscribers& operator=(const Subscribers&) = delete;

    Subscription add(Callback callback) {
        auto token = std::make_shared<Subscription::Token>();
        auto entry = std::make_shared<Entry>(Entry{token, std::move(callback)});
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

    void emit(const Args&... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->entries;
        }
        for (const auto& entry : snapshot)
            if (entry->token->isActive()) entry->callback(args...);
    }
    // emit() under a name Qt's `emit` macro leaves alone, for code that includes Qt first.
    void notify(const Args&... args) const { emit(args...); }

    bool empty() const {
        std::lock_guard lock(state_->mutex);
        return state_->entries.empty();
    }

private:
    struct Entry {
        std::shared_ptr<Subscription::Token> token;
        Callback callback;
    };
    struct State {
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform

#pragma pop_macro("emit")
