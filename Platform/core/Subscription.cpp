#include "Platform/core/Subscription.h"

namespace platform {

Subscription::Subscription(std::shared_ptr<Token> token, Fn onCancel)
    : token_(std::move(token)), onCancel_(std::move(onCancel)) {}

Subscription::Subscription(Subscription&& other) noexcept
    : token_(std::move(other.token_)), onCancel_(std::move(other.onCancel_)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        token_ = std::move(other.token_);
        onCancel_ = std::move(other.onCancel_);
    }
    return *this;
}

Subscription::~Subscription() { cancel(); }

void Subscription::cancel() {
    if (!token_) return;
    auto token = std::move(token_);
    if (token->active_.exchange(false, std::memory_order_acq_rel) && onCancel_) {
        auto onCancel = std::move(onCancel_);
        onCancel();
    }
}

}  // namespace platform
