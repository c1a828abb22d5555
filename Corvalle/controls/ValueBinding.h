#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace corvalle {

// A control's two-way hold on a value that lives elsewhere (a setting, a caller's field): it
// reads it, writes it, and hears every change, whoever made it. [main]
template <typename T>
class ValueBinding {
public:
    using Follower = std::function<void(const T&)>;
    virtual ~ValueBinding() = default;

    virtual T value() const = 0;
    virtual void setValue(const T& value) = 0;
    // `follower` hears each later change; a control installs one and replaces it, never more.
    virtual void follow(Follower follower) = 0;
};

// A value that the binding itself holds: for callers without a store of their own.
template <typename T>
class LocalValue final : public ValueBinding<T> {
public:
    explicit LocalValue(T initial = {}) : value_(std::move(initial)) {}

    T value() const override { return value_; }
    void setValue(const T& value) override {
        value_ = value;
        if (follower_) follower_(value_);
    }
    void follow(typename ValueBinding<T>::Follower follower) override { follower_ = std::move(follower); }

private:
    T value_;
    typename ValueBinding<T>::Follower follower_;
};

template <typename T>
std::shared_ptr<ValueBinding<T>> localValue(T initial = {}) {
    return std::make_shared<LocalValue<T>>(std::move(initial));
}

}  // namespace corvalle
