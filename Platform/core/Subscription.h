#pragma once

#include "Platform/core/Types.h"

#include <atomic>
#include <memory>

namespace platform {

// A handle on a delivery of events. Move-only; cancelling (or destroying) it stops deliveries:
// once cancel() returns no new delivery starts; one running on another thread is waited for only
// where its source says so (CancelWait). It may be cancelled from any thread, also in its callback.
class Subscription {
public:
    class Token {
    public:
        bool isActive() const { return active_.load(std::memory_order_acquire); }

    private:
        friend class Subscription;
        std::atomic<bool> active_{true};
    };

    Subscription() = default;
    // `onCancel` runs once, on the first cancel(); it should hold its source weakly.
    explicit Subscription(std::shared_ptr<Token> token, Fn onCancel = {});
    Subscription(Subscription&&) noexcept;
    Subscription& operator=(Subscription&&) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();
    bool isActive() const { return token_ && token_->isActive(); }
    explicit operator bool() const { return isActive(); }

private:
    std::shared_ptr<Token> token_;
    Fn onCancel_;
};

}  // namespace platform
