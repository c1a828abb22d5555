#pragma once

#include <atomic>
#include <memory>

namespace platform {

// A handle on delayed work; cancel() before it runs and it never runs. Copies share the item.
class WorkItem {
public:
    struct State {
        std::atomic<bool> cancelled{false};
    };

    WorkItem() = default;
    explicit WorkItem(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void cancel() const {
        if (state_) state_->cancelled.store(true, std::memory_order_release);
    }
    bool isCancelled() const { return !state_ || state_->cancelled.load(std::memory_order_acquire); }
    bool isValid() const { return state_ != nullptr; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
